"""The skies behind the chest: fair, rainy, and one for each role's zone."""
import random

from lib.kit import (BLUE, GOLD, PINK, RED, TEAL, at, box, cel, cloud, dot, fade, glow, group,
                     heart, mix, oval, ramp, rays, shape, sparkle, star, stroke)
from lib.scenery.distance import distant, floating_isle
from lib.scenery.plants import BLOSSOM, LEAF, pine, tree
from lib.weapons import microphone, sword, textbook, wand

WIDTH, HEIGHT = 720, 1600
CLOUDS = ((20, 90, 1), (690, 250, .9), (-20, 620, .8), (740, 700, .75))
FAR_ROCK = ramp("e6dcff b9b0ec 9a92dc 6a62b0")


def air(*colours):
    return box(0, 0, WIDTH, HEIGHT, 0, fade(*colours))


def cloud_sea(far, near):
    rows = 4
    return "".join(dot(x, 1190 + 120 * row + (x * 7 + row * 13) % 46, 92,
                       mix(far, near, row / (rows - 1)))
                   for row in range(rows) for x in range(-60 * (row % 2), WIDTH + 90, 118))


def scattered(count, seed, make):
    """Spread down the sky, left and right in turn."""
    rng = random.Random(seed)
    return "".join(at(rng.randint(70, 330) + i % 2 * 320, (i + rng.random()) * HEIGHT / count,
                      make(i), s=rng.uniform(.6, 1.3), r=rng.uniform(-30, 30))
                   for i in range(count))


def twinkles(seed):
    return scattered(46, seed, lambda i: sparkle(0, 0, 5 + i % 3 * 3, opacity=.85))


def fair():
    isles = (at(x, y, distant(floating_isle(FAR_ROCK, "#9be0b0", *plants), "#b5e2ff", .4, True).art,
                s=size)
             for x, y, size, plants in ((84, 500, .5, (pine(LEAF), tree(BLOSSOM))),
                                        (640, 560, .4, (tree(LEAF), pine(LEAF)))))
    return group(air("#3f7fee", "#55b4ff", "#a8e6ff", "#e6d4ff", "#b99af0"),
                 rays(360, 760, 1200, 16, "#fff", .1), glow(360, 740, 420, "#fff", .7), *isles,
                 *(cloud(*place) for place in CLOUDS), cloud_sea("#f6eeff", "#c4a8f4"),
                 twinkles(1))


def rainy():
    thunderheads = ((x, y, 1.7) for y in (330, 200, 60) for x in range(y % 90 - 60, 800, 270))
    return group(air("#333a68", "#56689a", "#8496bd", "#5d6396"),
                 "".join(cloud(*place, "#414a7c", "#606da0", opacity=.9) for place in thunderheads),
                 cloud_sea("#7a84b4", "#4c5286"))


def zone(colours, behind, motif, emblem):
    return group(air(*colours), rays(360, 760, 1200, 12, "#fff", .12), behind,
                 glow(360, 740, 380, "#fff", .5),
                 group(scattered(24, 5, lambda i: emblem if i % 3 == 1 else motif), opacity=.75),
                 twinkles(2))


def bubbly():
    bubble = (dot(0, 0, 44, "#fff", opacity=.25) + dot(0, 0, 44, "none", "#fff", 3)
              + stroke("M-30,-8A31 31 0 0 1 -10,-29", "#fff", 6))
    return zone(("#ff7fbe", "#ffc2e0", "#b9e8ff", "#a77be8"), "", bubble, textbook())


def cute():
    beams = (at(x, -40, shape("M-20,0H20L190,1300H-190Z", fade((0, c.light, .7), (1, c.light, 0))),
                r=turn) for x, turn, c in ((60, -20, PINK), (360, 0, GOLD), (660, 20, TEAL)))
    return zone(("#4b2bb0", "#a565ec", "#f08ad8", "#5a38b8"), "".join(beams), heart(PINK),
                microphone())


def daring():
    peaks = shape("M0,1100 120,860 230,1040 360,800 500,1050 610,880 720,1080V1600H0Z",
                  fade("#c2486a", "#5c2358"))
    shield = cel("M-30,-34H30V4Q28,28 0,42Q-28,28 -30,4Z", RED, 3,
                 inside=shape(star(18), GOLD.base))
    return zone(("#c9345c", "#ff8a54", "#ffd27a", "#ff8a54"), peaks, shield, sword())


def evanescent():
    aurora = "".join(at(360, y, glow(0, 0, 520, c.base, .55, 90), r=-18)
                     for y, c in ((300, TEAL), (520, PINK), (1200, BLUE)))
    halo = oval(360, 700, 290, 290, "none", GOLD.light, 4, stroke_dasharray="2 16")
    return zone(("#1e1a58", "#4a3aa8", "#8a62dc", "#2c2470"), aurora + halo,
                cel(star(26), GOLD, 0), wand())


def draw(sheet):
    skies = dict(sky=fair, skyRainy=rainy, zoneJk=bubbly, zoneIdol=cute, zoneWp=daring,
                 zoneMg=evanescent)
    for name, sky in skies.items():
        sheet.add(f"Chest/{name}", WIDTH, HEIGHT, sky(), scale=1.25, alone=True)
