"""The riverside: lush banks of river stones, willows and mills."""
from lib.kit import BLUE, CREAM, GOLD, PINK, VIOLET, WHITE, ramp
from lib.scenery import countryside, distance, ground, plants, props
from lib.scenery.distance import DAY_HAZE, distant
from lib.scenery.theme import add_theme, soft, veiled

BANK = ramp("e8cba4 bf9a78 96705c 52343a")
GRASS = ramp("baf79a 56d47a 2aa670 145548")
WILLOW = ramp("e4fab0 a4dc6c 70b85c 3f8050")


def horizon():
    shore = distance.skyline(-236, 8, 3)
    trees = distance.row(shore, [plants.willow(WILLOW), plants.bush(plants.LEAF),
                                 plants.tree(plants.BLOSSOM)], 12, .34, 2)
    return (veiled(trees, DAY_HAZE, .35) + distance.hills(shore, "#a4e4a4", "#7cd0a0")
            + distance.sea(-214, "#b4ecff", "#48b4f0", "#fff"))


def draw(sheet):
    mill, willow = props.cottage(CREAM, BLUE), plants.willow(WILLOW)
    add_theme(
        sheet, "riverside", body=BANK, fill=ground.boulders(BANK, 7),
        top=ground.turf(GRASS, "blades"),
        specks=[ground.moss(GRASS), ground.fossil(soft(CREAM))],
        tufts=[ground.grass(GRASS), ground.flower(BLUE, GRASS), ground.pebbles(props.GRANITE),
               ground.flower(WHITE, GRASS)],
        hangers=[ground.vine(GRASS, 2), ground.vine(GRASS, 4)],
        decor={"willow": willow, "cherry": plants.tree(plants.BLOSSOM),
               "reeds": plants.reeds(GRASS),
               "iris": plants.tall_flowers(VIOLET), "bush": plants.bush(plants.LEAF, GOLD.light),
               "wheel": props.water_wheel(), "mill": mill, "lantern": props.stone_lantern(),
               "lotus": plants.lotus(PINK), "rock": props.rock(props.GRANITE, GRASS.base),
               "carp": countryside.carp_streamers(), "egret": countryside.egret(),
               "butterflies": countryside.butterflies()},
        far={"mill": distant(distance.isle(plants.LEAF, GRASS.base, willow, mill,
                                           props.water_wheel()), DAY_HAZE),
             "boat": distant(props.boat(), DAY_HAZE, airborne=True)},
        horizon=horizon())
