"""The castle in the sky: pale ashlar, red carpets and blue spires."""
from lib.kit import BLUE, GOLD, RED, WHITE, ramp, shape
from lib.scenery import distance, ground, plants, props
from lib.scenery.distance import DARK_HAZE, distant
from lib.scenery.theme import add_theme, soft, veiled

ASHLAR = ramp("f0ecf0 c0bcd0 9490b4 403c68")
CARPET = ramp("ff9494 e04860 b02c58 581838")
CROWN = shape("M-15,10 -18,-10 -8,-2 0,-15 8,-2 18,-10 15,10Z", GOLD.base, GOLD.shade, 2)


def draw(sheet):
    tower = props.turret(ASHLAR, BLUE)
    castle = distance.keep(tower, ASHLAR)
    spires = distance.row(distance.skyline(-170, 20, 1), [tower], 9, .5, 2)
    add_theme(
        sheet, "castle", body=ASHLAR, fill=ground.bricks(ASHLAR, seed=4),
        top=ground.cornice(CARPET, shape("M0,-6 7,0 0,6 -7,0Z", GOLD.base)),
        specks=[ground.plaque(soft(BLUE), CROWN), ground.moss(plants.DEEP_LEAF)],
        tufts=[ground.pebbles(ASHLAR)], hangers=[ground.chain(props.IRON, 4), ground.tassel(RED)],
        decor={"gate": props.gateway(ASHLAR, CROWN), "tower": tower,
               "battlement": props.battlement(ASHLAR), "flag": props.banner(RED, CROWN),
               "banner": props.banner(BLUE, CROWN, hangs=True), "torch": props.torch(),
               "brazier": props.brazier(props.IRON), "window": props.window(ASHLAR, props.WARM),
               "pillar": props.pillar(ASHLAR, CROWN),
               "roses": plants.rose_bush(plants.DEEP_LEAF, RED)},
        far={"castle": distant(distance.floating_isle(ASHLAR, ASHLAR.light, castle), DARK_HAZE, .5,
                               airborne=True),
             "keep": distant(castle, DARK_HAZE, .55)},
        horizon=veiled(spires, DARK_HAZE, .72)
        + veiled(distance.bank(-190, 100, WHITE, 4), "#6c7cb4", .7))
