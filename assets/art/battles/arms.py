"""Weapons, slashes, the shield and the clock's dial."""
from lib.kit import (BLUE, GOLD, NAVY, PINK, TEAL, at, cel, contour, dot, fade, glow, group, heart,
                     radial, ring, shape, sparkle, star, stroke, sym)
from lib.weapons import microphone, sword, textbook, wand


def slash(number):
    colour = (GOLD, BLUE, PINK, TEAL)[number % 4]
    blade = (shape("M-150,34Q0,-96 150,34Q0,-30 -150,34Z", colour.base, colour.light, 3)
             + shape("M-140,28Q0,-78 140,28Q0,-42 -140,28Z", "#fff"))
    strokes = at(0, 30, blade) + (at(0, 0, at(0, 30, blade), r=80, s=.8) if number >= 4 else "")
    sparks = (sparkle(x, y, r, colour.light) for x, y, r in
              ((-84, 62, 18), (96, -64, 22), (60, 84, 13), (-66, -78, 12)))
    return at(0, 0, glow(0, 0, 110, "#fff", .55), strokes, shape(star(46, .4, 7), "#fff"), *sparks,
              r=-50 + 47 * number)


def shield():
    outline = sym("M0,-74 Q30,-56 64,-58 C70,10 48,54 0,78")
    gloss = shape("M0,-90H-90V90H0Z", "#fff", opacity=.2)
    return contour(cel(outline, GOLD, 4, (-4, -5), rim=4),
                   at(0, 0, cel(outline, BLUE, 4, (4, 6), gloss), s=.78),
                   at(0, -2, heart(PINK), s=1.15), w=3, colour="#fff")


def barrier():
    return group(dot(0, 0, 190, radial((.55, BLUE.light, .05), (.92, BLUE.base, .55), (1, "#fff"))),
                 stroke("M-150,-70A166 166 0 0 1 -50,-158", "#fff", 9, opacity=.85),
                 sparkle(128, -128, 26), sparkle(-150, 104, 17))


def draw(sheet):
    for role, weapon in enumerate((textbook, sword, microphone, wand)):
        sheet.add(f"Battle/weapon{role}", 200, 280,
                  contour(at(0, 0, weapon(0), s=2.9), w=4, colour="#fff"), origin="centre")
    for number in range(8):
        sheet.add(f"Battle/slash{number}", 330, 330, slash(number), origin="centre", scale=1.2)
    sheet.add("Battle/shield", 260, 280, at(0, 0, shield(), s=1.65), origin="centre")
    sheet.add("Battle/barrier", 400, 400, barrier(), origin="centre", scale=1.2)
    dial = cel(ring(0, 0, 56), GOLD, 3.5, rim=3) + dot(0, 0, 45, fade(NAVY.shade, NAVY.light),
                                                       GOLD.line, 3)
    sheet.add("Battle/dial", 120, 120, dial, origin="centre")
