"""Interface icons, each within about 28 units of the origin."""
import math

from lib.kit import (BLUE, GOLD, INK, RED, WHITE, at, both, box, cel, dot, group, oval,
                     ring, rounded, shape, star, stroke, tube)

STEEL = "#e4e8fa"


def solid(d, fill="#fff"):
    return shape(d, fill, INK, 6, paint_order="stroke", fill_rule="evenodd")


def bar(d, width=8):
    return tube(d, "#fff", INK, width)


def key(c=GOLD):
    d = ("M-5,-3A14 14 0 1 1 5,-3V9H13V16H5V20H15V28H-5Z")
    return at(0, 0, cel(d, c, 3, (-2, -2), rim=2), dot(0, -17, 5, c.line), r=35)


def padlock(c=RED, opened=False):
    shackle = "M14,-12V-30A14 14 0 0 1 42,-30V-24" if opened else (
        "M-14,-12V-22A14 14 0 0 1 14,-22V-12")
    return group(tube(shackle, STEEL, INK, 7),
                 cel(rounded(-26, -16, 52, 44, 12), c, 3.4, rim=3.5),
                 dot(0, 1, 6, c.line), shape("M-2,2H2L4,16H-4Z", c.line))


def gold_star(r=27, c=GOLD):
    return cel(star(r, .56), c, 3.2, (-2, -4), rim=2.5)


def trophy():
    cup = "M-17,-23H17V-8Q17,8 4,10V16H-4V10Q-17,8 -17,-8Z"
    return group(both(tube("M16,-17H24Q26,0 12,2", GOLD.base, GOLD.line, 3.5, 2.5)),
                 cel(cup, GOLD, 3, (-4, -1), rim=2), cel(rounded(-14, 16, 28, 10, 3), RED, 3),
                 at(0, -9, shape(star(8), "#fff")))


def clock():
    return group(cel(ring(0, 0, 25), BLUE, 3.2), dot(0, 0, 18, "#fff", BLUE.line, 2),
                 stroke("M0,-12V0L8,6", INK, 4), dot(0, 0, 3, RED.base))


def shop():
    frill = "a5.75 5.75 0 0 1 -11.5,0"
    return group(solid("M-17,-4H17V20H-17Z"), box(-11, 7, 9, 13, 0, INK),
                 box(3, 7, 9, 7, 1, BLUE.base), solid(f"M-17,-20H17L23,-6{frill * 4}Z"),
                 shape(f"M-8.5,-20H0V-6{frill}ZM8.5,-20H17L23,-6{frill}Z", RED.base))


def bag():
    return group(bar("M-7,-13C-7,-24 7,-24 7,-13", 3),
                 solid("M-19,-1Q-19,-14 -6,-14H6Q19,-14 19,-1L21,14Q21,22 12,22H-12"
                       "Q-21,22 -21,14Z"),
                 stroke("M-19,-1Q0,11 19,-1", INK, 2.8),
                 box(-4.5, 1, 9, 11, 3, GOLD.base, INK, 2.4))


def gear():
    corners = ((tooth * 45 + turn, radius) for tooth in range(8)
               for turn, radius in ((-15, 16.5), (-9, 23), (9, 23), (15, 16.5)))
    points = (f"{r * math.cos(math.radians(a)):.1f},{r * math.sin(math.radians(a)):.1f}"
              for a, r in corners)
    return solid("M" + " ".join(points) + "Z" + ring(0, 0, 8.5))


def chat():
    return (solid("M-9,-19H9Q23,-19 23,-4T9,11H1L-13,21 -11,11Q-23,9 -23,-4T-9,-19Z")
            + "".join(dot(x, -4, 3.2, INK) for x in (-10.5, 0, 10.5)))


def speaker(*marks):
    return group(solid("M-23,-8H-14L-1,-19V19L-14,8H-23Z"), *marks)


def note():
    return solid("M-10,-17 20,-23V10A8 7 0 1 1 15,3.5V-11L-5,-7V16A8 7 0 1 1 -10,9.5Z")


def arrow(turn):
    return at(0, 0, solid("M-21,-8H-1V-20L22,0 -1,20V8H-21Z"), r=turn)


def globe():
    return group(cel(ring(0, 0, 24), WHITE, 3, (-2, -3)), oval(0, 0, 10.5, 24, "none", INK, 2.6),
                 stroke("M-22,-8H22M-22,8H22", INK, 2.6))


ICONS = {
    "key": key, "lock": lambda: at(0, 4, padlock(), s=.8), "star": lambda: at(0, 2, gold_star()),
    "trophy": trophy, "clock": clock, "shop": shop, "bag": bag, "gear": gear, "chat": chat,
    "globe": globe, "music": note,
    "back": lambda: solid("M-23,-5 -4,-22V-12C18,-12 27,4 20,22C17,8 10,3 -4,3V13Z"),
    "close": lambda: bar("M-15,-15 15,15M15,-15 -15,15", 10),
    "check": lambda: bar("M-18,1 -6,14 19,-14", 10),
    "plus": lambda: bar("M-17,0H17M0,-17V17", 10),
    "minus": lambda: bar("M-17,0H17", 10),
    "flag": lambda: (solid("M-14,-19Q-4,-24 4,-19T21,-17L15,-6 21,5Q12,8 4,3T-14,3Z")
                     + bar("M-16,-20V22", 4.5)),
    "play": lambda: solid("M-14,-18Q-14,-23 -9,-20L20,-3Q24,0 20,3L-9,20Q-14,23 -14,18Z"),
    "pause": lambda: solid(rounded(-16, -19, 11, 38, 3) + rounded(5, -19, 11, 38, 3)),
    "skip": lambda: solid("M-21,-16 -3,-3V-16L15,-3V-16H21V16H15V3L-3,16V3L-21,16Z"),
    "home": lambda: solid("M0,-22 24,0H17V21H6V6H-6V21H-17V0H-24Z"),
    "retry": lambda: bar("M16,8A17 17 0 1 1 9,-14", 7) + solid("M19,-23 22,-3 2,-6Z"),
    "question": lambda: bar("M-11,-11C-10,-25 12,-24 12,-11C12,-3 0,-3 0,5M0,20V20.1"),
    "alert": lambda: bar("M0,-19V3M0,19V19.1", 9),
    "sound": lambda: speaker(bar("M8,-7Q13,0 8,7", 3.5), bar("M16,-15Q28,0 16,15", 3.5)),
    "mute": lambda: speaker(bar("M9,-7 23,7M23,-7 9,7", 4)),
    "vibration": lambda: (solid(rounded(-10, -21, 20, 42, 4)) + box(-6, -15, 12, 26, 1, BLUE.base)
                          + both(bar("M20,-12 24,-5 20,3 24,11", 2.5))),
    "video": lambda: solid(rounded(-23, -16, 46, 32, 7)) + shape("M-6,-8 9,0 -6,8Z", INK, INK, 2),
    "news": lambda: (solid(rounded(-20, -20, 40, 40, 5)) + box(-14, -14, 13, 13, 2, RED.base)
                     + stroke("M5,-12H13M5,-3H13M-13,6H13M-13,13H7", INK, 3)),
    "power": lambda: bar("M-12,-12A18 18 0 1 0 12,-12", 6) + bar("M0,-21V-2", 6),
    "arrowRight": lambda: arrow(0), "arrowDown": lambda: arrow(90),
    "arrowLeft": lambda: arrow(180), "arrowUp": lambda: arrow(270),
}
