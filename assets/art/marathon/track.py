"""The marathon screen: a running track under bunting, the podium, and the mark of a lost life."""
from lib.icons import trophy
from lib.kit import (BLUE, CREAM, GOLD, GREEN, HEART, ORANGE, PINK, RED, WOOD, at, box, cel,
                     dot, fade, glow, label, rounded, shape, sparkle, stroke)
from lib.tale import LAND_WIDTH, TURF, add_land

SPAN = LAND_WIDTH / 2
PENNANTS = (PINK, GOLD, BLUE, GREEN, ORANGE) * 2
POLE_TOP, SAG = -400, 60


def bunting():
    """From a pole to the next, which stands one span to the right."""
    pennants = ""
    for i, colour in enumerate(PENNANTS):
        t = (i + .5) / len(PENNANTS)
        pennants += at(SPAN * t, POLE_TOP + 4 * SAG * t * (1 - t),
                       cel("M-19,0H19L0,44Z", colour, 2.5), r=24 * (1 - 2 * t))
    return (pennants + stroke(f"M0,{POLE_TOP}q{SPAN / 2},{2 * SAG} {SPAN},0", CREAM.base, 3.5)
            + cel(rounded(-7, POLE_TOP, 14, 250, 5), WOOD, 3)
            + dot(0, POLE_TOP - 4, 12, GOLD.base, GOLD.line, 3))


def track():
    def band(top, height, fill):
        return box(-8, top, LAND_WIDTH + 16, height, 0, fill)

    dashes = "".join(box(x + 20, -82, 76, 6, 3, CREAM.base) for x in range(0, LAND_WIDTH, 128))
    return (band(-190, 198, fade(TURF.base, TURF.shade)) + band(-192, 7, TURF.light)
            + "".join(at(SPAN * i - 100, 0, bunting()) for i in range(3))
            + band(-140, 122, fade("#f58a6c", "#d8586a")) + dashes
            + band(-142, 7, CREAM.base) + band(-22, 7, CREAM.base))


def podium():
    steps = ((-120, 84, BLUE, "2"), (120, 60, GREEN, "3"), (0, 120, PINK, "1"))
    blocks = "".join(cel(rounded(x - 62, -height, 124, height, 12), colour, 4, rim=4)
                     + label(x, 16 - height / 2, place, 44, line=colour.line)
                     for x, height, colour, place in steps)
    return (glow(0, -180, 130, GOLD.light, .6) + blocks + at(0, -186, trophy(), s=2.4)
            + sparkle(-104, -220, 16, GOLD.light) + sparkle(110, -170, 12) + sparkle(88, -262, 9))


def draw(sheet):
    add_land(sheet, "Marathon/track", track(), height=430, scale=1.5)
    sheet.add("Marathon/podium", 390, 330, podium(), origin=(195, 320))
    crack = stroke("M0,-11 -6,-1 5,6 0,24", RED.line, 3.5)
    sheet.add("Marathon/lostLife", 60, 60, cel(HEART, RED, 3.5), crack, origin="centre")
