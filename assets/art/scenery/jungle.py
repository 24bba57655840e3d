"""The jungle in the rain: dark loam, great leaves and overgrown ruins."""
from lib.kit import ORANGE, RED, TEAL, ramp
from lib.scenery import distance, ground, plants, props
from lib.scenery.distance import DARK_HAZE, distant
from lib.scenery.theme import add_theme, soft, veiled

LOAM = ramp("c49a74 94684e 70483e 38202c")
MOSS = ramp("a8f080 48c060 248c58 10443a")
RUIN = ramp("d0e0c0 98b098 6c8880 344c50")


def horizon():
    floor = distance.skyline(-250, 16, 2)
    palms = distance.row(floor, [plants.palm(MOSS)], 14, .52, 4)
    return (veiled(palms + distance.bank(-280, 70, MOSS, 1), "#487c94", .8)
            + veiled(distance.bank(-190, 84, MOSS, 5), "#2c6070", .74))


def draw(sheet):
    add_theme(
        sheet, "jungle", body=LOAM, fill=ground.soil(LOAM, 5),
        top=ground.turf(MOSS, "blades", seed=4),
        specks=[ground.root(soft(plants.BARK)), ground.stone(soft(RUIN)), ground.moss(MOSS)],
        tufts=[ground.grass(MOSS), ground.flower(ORANGE, MOSS), ground.grass(TEAL)],
        hangers=[ground.vine(MOSS, 3), ground.vine(MOSS, 5)],
        decor={"tree": plants.giant_tree(plants.DEEP_LEAF), "palm": plants.palm(plants.DEEP_LEAF),
               "leaves": plants.broad_leaves(MOSS), "fern": plants.fern(MOSS),
               "creepers": plants.creepers(MOSS), "bamboo": plants.bamboo(plants.LEAF),
               "flowers": plants.tall_flowers(RED, MOSS), "ruin": props.pillar(RUIN, broken=True),
               "idol": props.statue(RUIN, props.eye_idol(RUIN, MOSS.shade), 210)},
        far={"ruins": distant(distance.ziggurat(RUIN, ground.eye(RUIN)), DARK_HAZE, .62)},
        horizon=horizon())
