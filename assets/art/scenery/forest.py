"""The big forest: tall trunks, deep moss and toadstools."""
from lib.kit import BLUE, GOLD, RED, WHITE, WOOD, ramp
from lib.scenery import distance, ground, plants, props
from lib.scenery.distance import distant
from lib.scenery.theme import add_theme, soft, veiled

EARTH = ramp("dcac7c ac7850 84543c 44242a")
MOSS = ramp("e0f884 98d040 5ca040 28502c")
HAZE = "#b4e8cc"


def horizon():
    floor = distance.skyline(-190, 14, 4)
    giant, pine = plants.giant_tree(plants.DEEP_LEAF), plants.pine(plants.DEEP_LEAF)
    return (veiled(distance.row(distance.skyline(-250, 14, 1), [pine], 34, .6, 2)
                            + distance.bank(-250, 60, plants.LEAF, 3), "#9cdcc4", .76)
            + veiled(distance.row(floor, [giant, plants.bush(MOSS)], 14, .32, 6), HAZE, .5)
            + distance.hills(floor, "#88cc94", "#4c9c7c"))


def draw(sheet):
    giant = plants.giant_tree(plants.DEEP_LEAF)
    add_theme(
        sheet, "forest", body=EARTH, fill=ground.soil(EARTH, 9, 6),
        top=ground.turf(MOSS, "drips", seed=8),
        specks=[ground.root(soft(WOOD)), ground.stone(soft(props.GRANITE)), ground.moss(MOSS)],
        tufts=[ground.toadstool(RED), ground.grass(MOSS), ground.flower(WHITE, MOSS),
               ground.grass(plants.DEEP_LEAF)],
        hangers=[ground.vine(MOSS, 2), ground.vine(plants.DEEP_LEAF, 4)],
        decor={"tree": giant, "oak": plants.tree(plants.DEEP_LEAF, fruit=GOLD.base),
               "pine": plants.pine(plants.DEEP_LEAF), "mushroom": plants.mushroom(RED),
               "fern": plants.fern(plants.LEAF), "stump": plants.stump(),
               "bush": plants.bush(plants.DEEP_LEAF, BLUE.light), "creepers": plants.creepers(MOSS),
               "fireflies": plants.fireflies("#f8ffa0"), "shop": props.cottage(WOOD, RED)},
        far={"tree": distant(giant, HAZE, .55)}, horizon=horizon())
