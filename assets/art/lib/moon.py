"""Vada, the grandfatherly moon, about 80 units in radius."""
from lib.kit import at, both, cel, dot, glow, oval, ramp, ring, stroke
from lib.portrait.pen import ball, piece, rod, specks

MOON = ramp("fffde8 fff0a8 f2c866 8a5a23")
CRATERS = ((-58, -4, 8), (54, 50, 7), (-44, 58, 6), (62, 2, 5))
EYES = dict(
    smiling=stroke("M17,10Q28,-3 40,9", MOON.line, 4),
    asleep=stroke("M17,5Q28,16 40,5", MOON.line, 4),
    awake=(oval(28, 6, 10, 12, "#fff", MOON.line, 2.4) + oval(27, 7, 6.5, 8.5, "#3a4fb0")
           + dot(25, 3, 2.8, "#fff")))


def vada(eyes="smiling"):
    craters = "".join(dot(x, y, r, MOON.shade) for x, y, r in CRATERS)
    half_face = (glow(44, 28, 19, "#ff8a7a", .7, 13), EYES[eyes],
                 piece("M12,-12C20,-26 44,-24 54,-4Q34,-14 12,-12Z", "white"),
                 piece("M0,28C16,20 26,36 48,34C42,54 12,54 0,40Z", "white"))
    cap = (piece("M-62,-40C-54,-112 70,-116 84,-30L62,-40Q0,-64 -62,-40Z", "blue",
                 specks("gold", 8, (-28, -70), (4, -82), (34, -70), (62, -60)))
           + rod("M-60,-38Q0,-62 60,-38", "white", 13) + ball(84, -24, 10, "white"))
    mouth = (5, 6) if eyes == "asleep" else (10, 9)
    return (cel(ring(0, 12, 78), MOON, 3, (-6, -7), craters, rim=4)
            + at(0, 50, oval(0, 0, *mouth, "#a62c4b", MOON.line, 2)) + both(*half_face)
            + ball(0, 23, 9, MOON) + cap)
