"""The Living Springs: pearl terraces, fountains and everything in flower."""
from lib.kit import BLUE, GOLD, PINK, TEAL, WHITE, ramp
from lib.scenery import distance, ground, plants, props
from lib.scenery.distance import DAY_HAZE, distant
from lib.scenery.theme import add_theme, soft, veiled

PEARL = ramp("ffffff f4e4f0 d0b8dc 6c5090")
MINT = ramp("e0ffe0 84f0bc 44c8ac 1c6468")


def draw(sheet):
    cherry, fountain = plants.tree(plants.BLOSSOM, PEARL), props.fountain(PEARL)
    great_tree = plants.giant_tree(plants.BLOSSOM, PEARL)
    shore = distance.row(lambda x: -262, [cherry, fountain, plants.bush(MINT)], 12, .36, 2)
    add_theme(
        sheet, "springs", body=PEARL, fill=ground.sandstone(PEARL, 7),
        top=ground.turf(MINT, dots=PINK.light),
        specks=[ground.shards(soft(BLUE)), ground.shell(soft(PINK))],
        tufts=[ground.flower(PINK, MINT), ground.flower(GOLD, MINT), ground.flower(WHITE, MINT)],
        hangers=[ground.vine(plants.BLOSSOM, 3), ground.vine(MINT, 2)],
        decor={"fountain": fountain, "lotus": plants.lotus(PINK, MINT), "cherry": cherry,
               "tree": great_tree, "crystals": props.crystals(BLUE),
               "torii": props.torii(PEARL, TEAL),
               "lights": plants.fireflies("#fff8c0"), "flowers": plants.tall_flowers(BLUE, MINT)},
        far={"tree": distant(great_tree, DAY_HAZE), "rainbow": distance.rainbow()},
        horizon=veiled(shore, "#d8f8f8", .4) + distance.sea(-260, "#c4fcf0", "#44ccdc", "#fff"))
