"""The alphabet's medals, small and large, and the night that they circle in."""
import random
import string

from lib.kit import (BLUE, CREAM, GOLD, GREEN, ORANGE, PINK, RED, TEAL, VIOLET, at, blur, box, cel,
                     cloud, dot, fade, glow, group, label, rays, ring, scallop, sparkle, stroke)

COLOURS = (RED, ORANGE, GREEN, TEAL, BLUE, VIOLET, PINK)
BIG = 3.2


def medal(letter, c):
    """Pale, so that any tint shows on it."""
    return group(cel(scallop(0, 0, 30, 30, 14), GOLD, 2.2, (-1.5, -2.5)),
                 cel(ring(0, 0, 26), CREAM._replace(line=GOLD.line), 1.6, (1.5, 2.5)),
                 label(0, 12, letter, 34, fade(c.light, c.base, c.base), c.line))


def dial():
    ticks = (at(0, 0, stroke("M0,-232V-246", "#fff", 4), r=turn) for turn in range(0, 360, 10))
    return group(dot(0, 0, 296, "none", "#1e1a48", 88, opacity=.45),
                 dot(0, 0, 252, "#1e1a48", opacity=.3), rays(0, 0, 226, 13, "#fff", .06),
                 group(*ticks, opacity=.3),
                 *(dot(0, 0, r, "none", GOLD.base, 3, opacity=.7) for r in (252, 340)))


def night():
    rng = random.Random(26)
    stars = (sparkle(rng.randint(0, 720), rng.randint(0, 1600), rng.choice((3, 4, 5, 8)),
                     opacity=.6) for _ in range(130))
    return group(box(0, 0, 720, 1600, 0, fade("#241c66", "#4433a6", "#6a44c0", "#43309c")),
                 glow(360, 734, 460, "#b48cff", .5), *stars,
                 *(cloud(x, y, 1.6, "#5a44b8", "#7059cc")
                   for x, y in ((30, 1440), (700, 1430), (200, 1580), (560, 1590))))


def draw(sheet):
    medals = {letter: medal(letter, COLOURS[i % len(COLOURS)])
              for i, letter in enumerate(string.ascii_uppercase)}
    for letter, art in medals.items():
        sheet.add(f"Letters/{letter}", 72, 72, art, origin="centre")
    sheet.add("Letters/halo", 110, 110, blur(5, dot(0, 0, 38, "none", BLUE.light, 12)),
              dot(0, 0, 35, "none", "#fff", 5), origin="centre")
    sheet.add("Letters/dial", 690, 690, dial(), origin="centre", scale=1.5)
    sheet.add("Letters/night", 720, 1600, night(), scale=1, alone=True)
    for letter, art in medals.items():
        sheet.add(f"Letters/big{letter}", 240, 240, at(0, 0, art, s=BIG), origin="centre",
                  scale=1.5, alone=True)
