"""The storm plains: dry grass, dead trees and standing stones."""
from lib.kit import CREAM, GOLD, VIOLET, ramp, shape
from lib.scenery import distance, ground, plants, props
from lib.scenery.distance import DARK_HAZE, distant
from lib.scenery.theme import add_theme, soft, veiled

CLAY = ramp("c8b0ac 9c8084 745c6c 382840")
STRAW = ramp("f8f0a8 ccc868 94a058 404c38")
BOLT = shape("M5,-20 -11,3H-1L-5,20 11,-4H1Z", GOLD.base)


def draw(sheet):
    tree, stone = plants.bare_tree(plants.BARK), props.monolith(props.GRANITE, "#ffe878")
    plain = distance.skyline(-236, 8, 9)
    add_theme(
        sheet, "storm", body=CLAY, fill=ground.sandstone(CLAY, 3),
        top=ground.turf(STRAW, "blades", seed=7),
        specks=[ground.stone(soft(props.GRANITE)), ground.root(soft(plants.BARK)),
                ground.fossil(soft(CLAY))],
        tufts=[ground.grass(STRAW), ground.grass(STRAW), ground.flower(VIOLET, STRAW)],
        hangers=[ground.vine(STRAW, 2)],
        decor={"tree": tree, "monolith": stone, "pampas": plants.reeds(STRAW, CREAM),
               "fence": props.fence(plants.BARK), "flag": props.banner(VIOLET, BOLT),
               "rock": props.rock(props.GRANITE, STRAW.base), "heather": plants.bush(VIOLET),
               "lamp": props.lamp_post(), "creepers": plants.creepers(STRAW)},
        far={"henge": distant(distance.isle(CLAY, STRAW.shade, stone, stone, stone), DARK_HAZE,
                              .6)},
        horizon=veiled(distance.row(plain, [stone, tree, tree], 9, .36, 3), DARK_HAZE, .75)
        + distance.hills(plain, "#788c8c", "#44546c", "#94a498"))
