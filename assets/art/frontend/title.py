"""The title screen: its sky, the realm by night, the logo and the two heroines."""
import random
from dataclasses import replace

from lib.icons import gold_star, key
from lib.kit import (BLUE, GOLD, ORANGE, PINK, RED, TEAL, at, blur, both, box, contour, dot, fade,
                     glow, label, oval, ramp, shape, sparkle, stroke)
from lib.lettering import lettering
from lib.moon import vada
from lib.rig_costumes import ICHIKA, ZORINE
from lib.rig_poses import ready, victory
from lib.scenery import distance, plants, props
from lib.scenery.theme import veiled
from lib.tale import BLOSSOM, LAND_WIDTH, TURF, add_figure, add_land, castle, door_piece

SKY_WIDTH, SKY_HEIGHT = 1200, 1600
MIST = ramp("f0b4e4 b990e0 9474d0 9474d0")
FRAMES = 4


def sky():
    rng = random.Random(7)
    air = fade((0, "#141046"), (.3, "#2c2480"), (.55, "#5a3cae"), (.74, "#c070c8"), (1, "#ffb0b8"))
    galaxy = blur(44, at(600, 480, glow(0, 0, 800, "#8fa0ff", .45, 170),
                         glow(-120, 10, 420, "#ffb0f0", .4, 80), r=-32))
    dust = "".join(dot(rng.uniform(0, SKY_WIDTH), rng.random() ** 1.3 * 1150, rng.uniform(.9, 2.3),
                       rng.choice(("#fff", "#cfe0ff", "#ffe0f4")), opacity=rng.uniform(.35, 1))
                   for _ in range(420))
    bright = "".join(sparkle(rng.uniform(0, SKY_WIDTH), rng.uniform(0, 900), rng.uniform(5, 9))
                     for _ in range(26))
    return box(-8, -8, SKY_WIDTH + 16, SKY_HEIGHT + 16, 0, air) + galaxy + dust + bright


def far_land():
    line = distance.skyline(-468, 30, 3, LAND_WIDTH, (2, 3))
    doors = [door_piece(colour) for colour in (RED, BLUE, ORANGE, TEAL, PINK)]
    return (distance.bank(-610, 64, MIST, 4, LAND_WIDTH)
            + distance.peaks(-690, 5, "#4c3ca4", "#a880d8", 2, LAND_WIDTH, "#d8ccff", 1.1)
            + box(-8, -600, LAND_WIDTH + 16, 608, 0, fade((0, "#d8a0e0", 0), (.25, "#d8a0e0", .9)))
            + veiled(distance.row(line, doors, 12, .3, 5, LAND_WIDTH), "#8c78d8", .35)
            + distance.hills(line, "#5470c0", "#28307c", "#a0b0f0", LAND_WIDTH))


def hill():
    crest = "M-20,-300Q200,-330 330,-366Q512,-408 700,-366Q830,-330 1044,-300"
    lantern = glow(0, -100, 90, GOLD.light, .7) + props.stone_lantern().art
    tree = veiled(plants.tree(BLOSSOM).art, "#6a50c0", .18)
    rng = random.Random(3)
    tufts = "".join(at(rng.uniform(0, LAND_WIDTH), rng.uniform(-300, -10),
                       stroke("M-8,0 -12,-12M0,0V-17M8,0 12,-12", TURF.light, 3.5, opacity=.3))
                    for _ in range(60))
    flowers = "".join(at(x, y, plants.tall_flowers(colour).art, s=.6) for x, y, colour in
                      ((196, -296, PINK), (262, -316, BLUE), (776, -316, GOLD), (842, -290, PINK)))
    return (at(130, -312, tree, s=1) + at(910, -306, tree, s=.95, sx=-.95)
            + at(512, -382, lantern, s=.62)
            + shape(crest + "V8H-20Z", fade((0, TURF.base), (.3, TURF.shade), (1, "#1e2a64")))
            + stroke(crest, TURF.light, 7) + tufts + flowers
            + blur(5, oval(372, -346, 70, 11, TURF.line, opacity=.5),
                   oval(660, -346, 70, 11, TURF.line, opacity=.5)))


def logo():
    crescent = shape("M18,-62A62 62 0 1 0 62,22A50 50 0 0 1 18,-62Z", fade(GOLD.light, GOLD.base),
                     GOLD.line, 5)
    ribbon = both(shape("M150,76H262L244,100 262,124H150Z", "#4a34a0", "#fff", 5))
    ribbon += box(-222, 66, 444, 50, 14, fade("#8d6bf0", "#6546c9"), "#fff", 5)
    return (glow(0, 10, 350, "#c8b0ff", .5, 150)
            + contour(at(-268, -62, crescent, r=-8), at(286, -62, key(), s=1.5, r=32), w=5,
                      colour="#fff")
            + ribbon + label(0, 101, "99 doors beyond time", 30) + lettering("Nivalune", 128, PINK)
            + sparkle(-150, -88, 14, GOLD.light) + sparkle(196, -92, 11) + sparkle(-316, 60, 12))


def friend_star():
    face = both(oval(9, 0, 2.6, 3.8, GOLD.line), oval(15, 7, 4, 2.4, "#ff8a7a"))
    return (glow(0, 0, 56, GOLD.light, .7) + gold_star(36) + face
            + stroke("M-4,7Q0,11 4,7", GOLD.line, 2))


def draw(sheet):
    # The title has little memory to spend: what is soft is baked small, and the rest at scale 2,
    # which small screens hold at half size.
    sheet.add("Title/sky", SKY_WIDTH, SKY_HEIGHT, sky(), scale=.75, alone=True)
    add_land(sheet, "Title/far", far_land(), height=720, scale=.8)
    add_land(sheet, "Title/hill", hill(), height=680, scale=1.1)
    sheet.add("Title/logo", 710, 320, logo(), origin="centre")
    sheet.add("Title/moon", 300, 300, glow(0, 8, 142, "#fff4c0", .75), at(0, 0, vada(), s=.98),
              origin="centre")
    sheet.add("Title/star", 112, 112, friend_star(), origin="centre")
    sheet.add("Title/castle", 180, 220, at(0, 0, veiled(castle(), "#7a58c8", .25), s=.265),
              origin=(90, 148))
    for i in range(FRAMES):
        eager = replace(ready(i / FRAMES), face="glad")
        add_figure(sheet, f"Title/zorine{i}", ZORINE, eager, 1.08, scale=2)
        add_figure(sheet, f"Title/ichika{i}", ICHIKA, victory(i / FRAMES), 1.08, scale=2)
