"""The treasure cove: violet rock lit by crystals and mushrooms."""
from lib.kit import GOLD, PINK, TEAL, ramp
from lib.scenery import distance, ground, plants, props
from lib.scenery.distance import DARK_HAZE, distant
from lib.scenery.theme import add_theme, soft, veiled

ROCK = ramp("c8a8e0 9878bc 705498 302050")
LICHEN = ramp("c8fff0 68e0d0 38a8b8 184c68")


def draw(sheet):
    spires = props.stalagmites(ROCK)
    floor = distance.skyline(-170, 20, 6)
    add_theme(
        sheet, "cave", body=ROCK, fill=ground.boulders(ROCK, 5, 8),
        top=ground.turf(LICHEN, "drips"),
        specks=[ground.shards(soft(PINK)), ground.shards(soft(GOLD)), ground.fossil(soft(ROCK))],
        tufts=[ground.toadstool(TEAL), ground.pebbles(ROCK), ground.lying(ground.shards(PINK))],
        hangers=[ground.drips(ROCK), ground.drips(LICHEN, 22)],
        decor={"crystals": props.crystals(LICHEN), "amethyst": props.crystals(PINK),
               "stalagmites": spires, "stalactites": props.stalagmites(ROCK, hangs=True),
               "mushroom": plants.mushroom(TEAL, LICHEN.base), "treasure": props.treasure(),
               "torch": props.torch(), "barrel": props.barrel()},
        far={"stacks": distant(distance.isle(ROCK, ROCK.light, spires, spires), DARK_HAZE, .6)},
        horizon=veiled(distance.row(floor, [spires], 12, 1.3, 2), "#484c8c", .78)
        + distance.hills(floor, "#44447c", "#2c2c5c"))
