"""The open sky: cloud-topped islands above a sea of cloud."""
from lib.kit import BLUE, GOLD, PINK, RED, TEAL, ramp, shape, star
from lib.scenery import distance, ground, plants, props
from lib.scenery.distance import DARK_HAZE, distant
from lib.scenery.theme import add_theme, soft, veiled

VAPOUR = ramp("e4ecff b4c4f4 8c9ce0 3c4488")
CLOUD = ramp("ffffff f8faff ccd8fa 4c549c")
STAR = shape(star(15), GOLD.base, GOLD.light, 3)


def draw(sheet):
    tree, pillar = plants.tree(TEAL), props.pillar(CLOUD, STAR)
    add_theme(
        sheet, "sky", body=VAPOUR, fill=ground.billows(VAPOUR), top=ground.turf(CLOUD, seed=6),
        specks=[shape(star(12), CLOUD.base, CLOUD.base, 3), ground.shards(soft(BLUE))],
        tufts=[ground.flower(BLUE, TEAL), ground.grass(TEAL)], hangers=[ground.wisp(VAPOUR)],
        decor={"puff": props.puff(CLOUD), "balloon": props.balloon(RED), "pillar": pillar,
               "pinwheel": props.pinwheel(PINK), "banner": props.banner(BLUE, STAR), "tree": tree,
               "ruin": props.pillar(CLOUD, broken=True)},
        far={"isle": distant(distance.floating_isle(VAPOUR, TEAL.base, tree, pillar), DARK_HAZE,
                             .55,
                             airborne=True),
             "balloon": distant(props.balloon(PINK), DARK_HAZE, airborne=True)},
        horizon=veiled(distance.bank(-330, 100, CLOUD, 2), "#7080b8", .7)
        + veiled(distance.bank(-190, 120, CLOUD, 4), "#7c8cc4", .55))
