"""The wallpapers behind a chat, one for each role, the dream's sky, and the hacking terminal."""
import random

from lib.kit import (CREAM, GOLD, GREEN, INK, RED, at, box, cel, cloud, dot, fade, glow, oval,
                     rounded, shape, sparkle, star, stroke)

WIDTH, HEIGHT = 720, 1600
WHITE = "#fff"

BOOK = shape("M0,-14Q-16,-26 -34,-20V20Q-16,14 0,26Q16,14 34,20V-20Q16,-26 0,-14ZM0,-14V26",
             "none", WHITE, 5)
SWORD = shape("M0,-38L9,-26V14H-9V-26Z", WHITE) + stroke("M-19,17H19M0,17V35", WHITE, 7)
NOTES = (stroke("M-10,20V-22L24,-30V12", WHITE, 6) + oval(-19, 21, 12, 9, WHITE)
         + oval(15, 13, 12, 9, WHITE))
WAND = at(0, -14, shape(star(22), WHITE, WHITE, 4)) + stroke("M0,0V38", WHITE, 6)

# By role: the sky from top to bottom, and the motif.
WALLPAPERS = (
    (("#a05fe0", "#e583cf", "#ffb3c8"), BOOK),
    (("#a8488f", "#ee7a7c", "#ffc08f"), SWORD),
    (("#5a5fd6", "#62a4ee", "#9be4e6"), NOTES),
    (("#5b3fb8", "#b071d8", "#f7c273"), WAND),
)


def wallpaper(sky, motif):
    cells = ((column * 160 + row % 2 * 80, row * 130 + 40, (row + column) % 2)
             for row in range(13) for column in range(6))
    pattern = (at(x, y, motif, r=18 if odd else -18, opacity=.2) + sparkle(x + 80, y, 8, opacity=.4)
               for x, y, odd in cells)
    return box(0, 0, WIDTH, HEIGHT, 0, fade(*sky)) + "".join(pattern)


def dream():
    rng = random.Random(31)
    stars = (sparkle(rng.randint(0, WIDTH), rng.randint(0, HEIGHT), rng.choice((3, 3, 4, 6, 9)),
                     opacity=rng.uniform(.5, 1)) for _ in range(220))
    banks = ((30, 560, 1.2), (700, 500, 1), (690, 1150, 1.1), (0, 1250, 1.3), (120, 1480, 1.7),
             (420, 1560, 1.9), (680, 1460, 1.6))
    return (box(0, 0, WIDTH, HEIGHT, 0, fade("#17143f", "#30307c", "#7a5cc9"))
            + glow(360, 420, 420, "#8f8cf5", .6) + "".join(stars)
            + "".join(cloud(*bank, "#7e6fd6", "#b3a6f0", opacity=.7) for bank in banks))


def terminal():
    glass = rounded(46, 46, 608, 690, 44)
    lines = "".join(f"M60,{y}H640" for y in range(70, 724, 8))
    vents = "".join(f"M{x},782V826" for x in range(84, 240, 22))
    return (cel(rounded(220, 840, 260, 50, 16), CREAM, 4)
            + cel(rounded(8, 8, 684, 856, 60), CREAM, 5, (-8, -12), rim=5)
            + shape(glass, "#0d2a2c", INK, 8) + glow(350, 380, 300, "#1f7a63", .5, 340)
            + stroke(lines, "#000", 2, opacity=.18) + stroke(vents, CREAM.line, 7, opacity=.5)
            + "".join(dot(x, 804, 17, lamp.base, lamp.line, 4)
                      for x, lamp in ((500, RED), (556, GOLD), (612, GREEN))))


def draw(sheet):
    for role, (sky, motif) in enumerate(WALLPAPERS):
        sheet.add(f"Chat/backdrop{role}", WIDTH, HEIGHT, wallpaper(sky, motif), scale=1, alone=True)
    sheet.add("Chat/dream", WIDTH, HEIGHT, dream(), scale=1, alone=True)
    sheet.add("Chat/terminal", 700, 896, terminal(), scale=1.5, alone=True)
