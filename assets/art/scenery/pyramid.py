"""The pyramid: gold blocks banded with lapis, in the dunes."""
from lib.kit import BLUE, GOLD, RED, both, cel, dot, ramp, shape, stroke, sym
from lib.scenery import distance, ground, plants, props
from lib.scenery.distance import DUSK_HAZE, distant
from lib.scenery.theme import add_theme, soft, veiled

SANDSTONE = ramp("fff0b0 f4c868 d4984c 6c3c28")
LAPIS = ramp("a0c0ff 5074dc 3850b0 1c2464")
SUN = both(stroke("M8,0H22M8,6H17", LAPIS.base, 4)) + dot(0, 0, 8, RED.base)


def cat():
    body = sym("M0,-150 L14,-150 L32,-176 L36,-132 Q40,-106 22,-98 Q50,-50 44,2 L0,2")
    return (cel(body, soft(LAPIS), 2.4, (-8, -2)) + stroke("M-22,-94Q0,-80 22,-94", GOLD.base, 8)
            + both(stroke("M8,-126q8,6 16,-2", GOLD.light, 3.5),
                   stroke("M12,-50V0", LAPIS.shade, 4)))


def draw(sheet):
    dunes, monument = distance.skyline(-300, 30, 3), distance.pyramid(SANDSTONE)
    add_theme(
        sheet, "pyramid", body=SANDSTONE, fill=ground.bricks(SANDSTONE, 256, 64, 6, 4),
        top=ground.cornice(LAPIS, shape("M-10,6H10L0,-7Z", GOLD.base)),
        specks=[ground.plaque(soft(SANDSTONE), SUN), ground.shards(soft(BLUE))],
        tufts=[ground.pebbles(SANDSTONE)], hangers=[ground.tassel(LAPIS)],
        decor={"obelisk": props.obelisk(SANDSTONE, SUN), "cat": props.statue(SANDSTONE, cat()),
               "palm": plants.palm(plants.DEEP_LEAF), "cactus": plants.cactus(plants.LEAF),
               "brazier": props.brazier(LAPIS), "urn": props.urn(LAPIS),
               "gate": props.gateway(SANDSTONE, SUN), "pillar": props.pillar(SANDSTONE, SUN)},
        far={"pyramid": distant(monument, DUSK_HAZE)},
        horizon=veiled(distance.row(dunes, [monument], 3, .42, 2), DUSK_HAZE, .55)
        + distance.hills(dunes, "#f0a890", "#d888a0", "#ffd0a8")
        + distance.hills(distance.skyline(-190, 26, 8), "#e09480", "#a8648c", "#f8bc94"))
