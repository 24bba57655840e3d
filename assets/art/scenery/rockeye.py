"""The rock-eye temple: ochre blocks and turquoise eyes that watch from everywhere."""
from lib.kit import TEAL, dot, oval, ramp
from lib.scenery import distance, ground, plants, props
from lib.scenery.distance import DAY_HAZE, distant
from lib.scenery.theme import add_theme, soft, veiled

OCHRE = ramp("ffe0a4 e8b46c c4884c 66382a")
TURQUOISE = ramp("c0f8e8 58cfc0 2c9ca4 16505e")
EYE = ground.eye(TURQUOISE)


def horizon():
    sand = distance.skyline(-200, 16, 4)
    ruins = [props.pillar(OCHRE), props.obelisk(OCHRE, EYE), props.pillar(OCHRE, broken=True)]
    return (distance.peaks(-400, 5, "#e0b8a0", "#f4e4cc", 3, slope=1.1)
            + veiled(distance.row(sand, ruins, 13, .4, 5), "#f0dcc0", .55)
            + distance.hills(sand, "#f4dcac", "#dcb488", "#fff0cc"))


def draw(sheet):
    stud = oval(0, 0, 9, 5, "#f4fffc") + dot(0, 0, 3, TURQUOISE.line)
    add_theme(
        sheet, "rockeye", body=OCHRE, fill=ground.bricks(OCHRE),
        top=ground.cornice(TURQUOISE, stud),
        specks=[ground.plaque(soft(OCHRE), ground.eye(soft(OCHRE))), ground.shards(soft(TEAL))],
        tufts=[ground.pebbles(OCHRE), ground.grass(plants.LEAF)],
        hangers=[ground.tassel(TURQUOISE)],
        decor={"gate": props.gateway(OCHRE, EYE), "pillar": props.pillar(OCHRE, EYE),
               "ruin": props.pillar(OCHRE, broken=True), "brazier": props.brazier(OCHRE),
               "idol": props.statue(OCHRE, props.eye_idol(OCHRE, TURQUOISE.shade), 210),
               "banner": props.banner(TURQUOISE, EYE, hangs=True), "urn": props.urn(TURQUOISE),
               "obelisk": props.obelisk(OCHRE, EYE), "torch": props.torch(),
               "window": props.window(OCHRE, "#a8e6ff")},
        far={"temple": distant(distance.ziggurat(OCHRE, EYE), DAY_HAZE)}, horizon=horizon())
