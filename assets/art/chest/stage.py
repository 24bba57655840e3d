"""The chest, the island that it stands on, and the small things of its scene."""
import random

from lib.kit import (BLUE, CREAM, GOLD, GREEN, INK, NAVY, PINK, RED, VIOLET, WHITE, WOOD, at, both,
                     box, cel, clip, cloud, coin, dot, gem, glow, group, heart, oval, ramp,
                     ring, rounded, scallop, shape, sparkle, star, stroke, sym, tube)
from lib.scenery.plants import BLOSSOM, LEAF, bush, tall_flowers, tree

TIMBER = ramp("ff9f7a e2604c b23c4a 571a38")
SOIL = ramp("f5c48e d99560 a9644a 5c3030")
MARBLE = ramp("ffffff ece6ff bdb2e6 54468c")
PAPER = ramp("fffdf2 fff3d2 ecd0a0 8a5a34")


def rivets(*places):
    return "".join(dot(x, y, 5, GOLD.shade, GOLD.line, 2) + dot(x - 1.5, y - 1.5, 1.8, "#fff")
                   for x, y in places)


def gilt(d):
    return cel(d, GOLD, 4, (-3, -5), rim=4)


def hoard():
    rng = random.Random(3)
    coins = (at(x + rng.uniform(-6, 6), -6 - depth + abs(x) * .1, coin(), s=.62,
                r=rng.uniform(-40, 40))
             for depth, reach in ((22, 75), (8, 120)) for x in range(-reach, reach + 1, 30))
    return (shape("M-156,0 -138,-24H138L156,0Z", "#571a38", GOLD.line, 4)
            + "".join(coins) + at(-58, -24, gem(), s=.6, r=-20) + at(74, -14, heart(), s=.6, r=16))


def body():
    """The mouth is at y = 0."""
    planks = stroke("M-170,58H170M-170,100H170", TIMBER.line, 3, opacity=.55) + stroke(
        "M-92,40h34M52,78h40M-84,118h30M60,42h22", TIMBER.light, 4)
    walls = cel("M-156,0H156L146,138H-146Z", TIMBER, 5, (-12, -14), planks)
    strap = gilt("M100,8H134L127,138H95Z") + rivets((115, 48), (113, 98))
    foot = gilt(rounded(92, 122, 66, 30, 12))
    plate = gilt(sym("M0,-2 L40,-2 L40,52 Q38,80 0,96"))
    keyhole = shape(ring(0, 44, 11) + "M-5,48 -9,72H9L5,48Z", GOLD.line)
    return group(hoard(), walls, both(strap), gilt(rounded(-150, 124, 300, 18, 8)), both(foot),
                 gilt(rounded(-166, -4, 332, 26, 11)), plate, keyhole)


def lid():
    dome = "M-158,0C-160,-70 -140,-104 -100,-106H100C140,-104 160,-70 158,0Z"
    planks = (stroke("M-170,-44H170M-170,-80H170", TIMBER.line, 3, opacity=.55)
              + stroke("M-76,-92H20M40,-92h18", "#fff", 7, opacity=.5))
    strap = gilt("M100,0C102,-60 94,-92 76,-110H108C128,-92 136,-60 134,0Z") + rivets((114, -44),
                                                                                      (103, -84))
    badge = gilt(ring(0, -24, 40)) + dot(0, -24, 28, BLUE.shade, GOLD.line, 3) + at(
        0, -23, cel(star(22), WHITE, 0, (-2, -3)))
    return group(cel(dome, TIMBER, 5, (-12, -8), planks, rim=7), both(strap),
                 gilt(rounded(-168, -20, 336, 26, 11)), badge, sparkle(-128, -84, 15))


def crag(half, depth):
    outline = (f"M{-half},0L{-half * .9},{depth * .45} {-half * .55},{depth * .62} "
               f"{-half * .4},{depth * .9} {half * .15},{depth} {half * .5},{depth * .74} "
               f"{half * .86},{depth * .56} {half},0Z")
    strata = stroke(f"M{-half},{depth * .42}l{half},12 {half},-8M{-half},{depth * .68}l{half},10 "
                    f"{half},-6", SOIL.shade, 5)
    pebble = oval(-half * .3, depth * .55, 15, 9, SOIL.light, opacity=.7)
    return cel(outline, SOIL, 4, (-half * .3, -8), strata + pebble)


def island():
    crags = ((-236, 92, 160), (232, 96, 172), (-130, 110, 226), (128, 112, 212), (6, 124, 250))
    rock = "".join(at(x, 20, crag(half, depth)) for x, half, depth in crags)
    turf = cel(scallop(0, 22, 336, 66, 34), GREEN, 4, (0, -14), rim=6)
    steps = "".join(cel(f"M{-r},{y}v22a{r} {r * .17} 0 0 0 {2 * r} 0v-22Z", MARBLE, 4, (-26, 0))
                    + oval(0, y, r, r * .17, MARBLE.light, MARBLE.line, 4)
                    for r, y in ((236, 14), (204, -6)))
    behind = (at(-276, -6, tree(BLOSSOM).art, s=.74) + at(280, -8, tree(LEAF).art, s=.66)
              + at(-208, -16, bush(LEAF).art, s=.7) + at(214, -18, bush(BLOSSOM).art, s=.6))
    flowers = (at(-282, 52, tall_flowers(PINK).art, s=.62)
               + at(284, 52, tall_flowers(VIOLET).art, s=.56))
    return group(rock, turf, behind, steps,
                 oval(0, -2, 176, 20, INK, opacity=.25), flowers)


def platform():
    return (cel(scallop(0, 0, 272, 26, 18, .6), WHITE._replace(line="#8f9be0"), 3.5, (-4, -13))
            + sparkle(-250, -34, 10, GOLD.light) + sparkle(262, 34, 8, GOLD.light))


def envelope():
    folds = stroke("M-92,60 -18,2M92,60 18,2", PAPER.shade, 4)
    return group(cel(rounded(-92, -62, 184, 124, 12), PAPER, 4, (-4, -6), folds),
                 cel("M-90,-56Q-88,-62 -80,-62H80Q88,-62 90,-56L8,16Q0,22 -8,16Z", CREAM, 4),
                 at(0, 12, heart(), s=.95))


def paper():
    sheet = "M-272,-196Q-262,-100 -270,0T-268,196H268Q278,100 270,0T272,-196Z"
    ruling = box(-250, -168, 500, 346, 16, "none", PAPER.shade, 3, stroke_dasharray="12 9")
    roll = cel(rounded(-290, -17, 580, 34, 17), PAPER, 4, (0, -9), rim=4) + both(
        cel(ring(296, 0, 14), GOLD, 3.5))
    return group(at(4, 10, shape(sheet, INK, opacity=.25)), cel(sheet, PAPER, 4, (-9, 0), ruling),
                 at(0, -200, roll), at(0, 204, roll))


def television():
    knobs = "".join(cel(ring(x, 444, 24), GOLD, 4) + at(x, 444, stroke("M0,0V-16", GOLD.line, 5),
                                                       r=x) for x in (176, 252))
    aerial = both(tube("M0,-450 130,-580", WHITE.shade, NAVY.line, 6),
                  cel(ring(130, -580, 15), RED, 4))
    glass = rounded(-304, -392, 608, 784, 44)
    lines = stroke("".join(f"M-304,{y}h608" for y in range(-392, 392, 9)), "#fff", 2, opacity=.05)
    return group(aerial, cel(ring(0, -430, 70, 50), NAVY, 5),
                 both(cel(rounded(170, 470, 80, 60, 16), NAVY, 5)),
                 cel(rounded(-346, -436, 692, 936, 60), WOOD, 6, (-8, -12), rim=8),
                 shape(glass, "#10262e"), clip(glass, glow(0, 0, 520, "#1c5a50", .7), lines),
                 stroke(glass, WOOD.line, 10), knobs,
                 stroke("M-280,426h300M-280,444h300M-280,462h300", WOOD.line, 7))


def rainbow():
    colours = ("#ff6f82", "#ffb054", "#ffec6a", "#7fe588", "#62c4ff", "#8f8cff", "#c98cff")
    arcs = (stroke(f"M{-r},230a{r} {r} 0 0 1 {2 * r} 0", colour, 25, stroke_linecap="butt")
            for colour, r in zip(colours, range(470, 0, -24)))
    return group(*arcs, both(cloud(380, 224, .78)))


def flower():
    petals = (at(0, 0, cel("M0,0C-16,-10 -12,-26 -4,-26L0,-21 4,-26C12,-26 16,-10 0,0Z",
                           PINK._replace(base="#fff0f7", shade=PINK.light), 2), r=turn)
              for turn in range(0, 360, 72))
    return group(*petals, dot(0, 0, 6, GOLD.base, GOLD.line, 2))


def draw(sheet):
    sheet.add("Chest/body", 360, 210, body(), origin=(180, 54))
    sheet.add("Chest/lid", 360, 150, lid(), origin=(180, 118))
    sheet.add("Chest/island", 800, 840, island(), origin="centre", scale=1.5)
    sheet.add("Chest/cloud", 600, 120, platform(), origin="centre", scale=1.5)
    sheet.add("Chest/face", 200, 200, cel(ring(0, 0, 92), GOLD, 5, rim=5),
              cel(ring(0, 0, 76), NAVY, 4, (4, 6), fill=NAVY.shade), origin="centre")
    sheet.add("Chest/flower", 56, 56, flower(), origin="centre")
    sheet.add("Chest/lace", 24, 240, box(0, 0, 8, 240, 0, "#fff"),
              *(dot(8, y, 15, "#fff") for y in range(15, 240, 30)))
    sheet.new_page()
    sheet.add("Chest/letter", 196, 136, envelope(), origin="centre")
    sheet.add("Chest/paper", 630, 460, paper(), origin="centre", scale=1.5)
    sheet.add("Chest/rainbow", 1000, 540, rainbow(), origin="centre", scale=1.25, alone=True)
    sheet.add("Chest/television", 710, 1200, television(), origin="centre", scale=1.5, alone=True)
