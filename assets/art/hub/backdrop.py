"""The sky behind the hub's grid, tall enough for the longest screens."""
import random

from lib.kit import GOLD, at, box, cel, cloud, dot, fade, glow, sparkle, stroke

HEIGHT = 1600
CLOUDS = ((-10, 300, .9), (730, 280, .95), (750, 760, 1), (-30, 1050, 1), (740, 1250, .9),
          (60, 1600, 1.2), (380, 1620, 1.2), (690, 1596, 1.2))


def dial():
    ticks = (at(0, 0, stroke("M0,-270V-292", "#fff", 7), r=turn) for turn in range(0, 360, 15))
    return at(360, 220, dot(0, 0, 300, "none", "#fff", 3), dot(0, 0, 262, "none", "#fff", 2),
              *ticks,
              opacity=.18)


def draw(sheet):
    rng = random.Random(7)
    sky = fade((.08, "#4b3bb5"), (.35, "#9a6fe8"), (.72, "#e58bdc"), (1, "#ffb0c4"))
    stars = (sparkle(rng.randint(0, 720), rng.randint(0, HEIGHT), rng.choice((3, 4, 5, 8)),
                     opacity=.8) for _ in range(170))
    moon = cel("M2,-26A26 26 0 1 0 26,10A22 22 0 0 1 2,-26Z",
               GOLD._replace(base=GOLD.light, shade=GOLD.base), 0)
    sheet.add("Hub/backdrop", 720, HEIGHT, box(0, 0, 720, HEIGHT, 0, sky),
              glow(360, 220, 340, "#ffb8f0", .6, 150), glow(0, 760, 340, "#7fe6ff", .6), dial(),
              *stars, at(50, 190, moon),
              *(cloud(*place, "#e3c2f7", "#fdeaff", opacity=.85) for place in CLOUDS),
              scale=.75, alone=True)
