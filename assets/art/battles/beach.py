"""One beach at three times of day, alike in shape so that they can fade into each other."""
import random
from collections import namedtuple

from lib.kit import (CREAM, ORANGE, PINK, RED, at, box, cel, cloud, dot, fade, glow, group, mix,
                     oval, rays, shape, sparkle, star, stroke)
from lib.scenery.plants import LEAF, palm
from lib.scenery.props import lighthouse, parasol
from lib.scenery.theme import veiled

WIDTH, HEIGHT, HORIZON = 720, 1600, 790
Light = namedtuple("Light", "sky sea sand cloud orb orb_at veil gloom stars")
LIGHTS = dict(
    day=Light(("#2f9bf2", "#74cdff", "#dcf7ff"), ("#2a8fe0", "#5fe6dc"), ("#ffeab0", "#f7c97e"),
              ("#cfe6ff", "#ffffff"), "#fffbd6", (130, 400), "#cfeefa", .08, 0),
    dusk=Light(("#4b3a9e", "#e56fa8", "#ffcf7e"), ("#8a5ab8", "#f79aa0"), ("#f9c596", "#c98680"),
               ("#e07fa8", "#ffc9b8"), "#fff0b0", (250, 745), "#a8508c", .35, 14),
    night=Light(("#120f3c", "#26287a", "#4a5cb4"), ("#1a2470", "#2f74b0"), ("#8f8cc4", "#54508f"),
                ("#33388c", "#4c55a8"), "#fff7dc", (590, 470), "#1e1f66", .58, 110))
SHORE = ("M-10,{0}Q60,{1} 150,{0}T330,{2}T520,{0}T730,{2}")


def _shore(y):
    return SHORE.format(y, y + 34, y + 16)


def _sky(light, rng):
    x, y = light.orb_at
    spots = [(rng.randint(0, WIDTH), rng.random() ** 1.3 * 700) for _ in range(light.stars)]
    stars = (sparkle(*spot, 9) if i % 8 == 0 else dot(*spot, 1.8, "#fff", opacity=.75)
             for i, spot in enumerate(spots))
    clouds = (cloud(*place, *light.cloud) for place in (
        (600, 200, .9), (90, 110, .7), (40, 640, .8), (690, 660, .7), (420, 765, .55)))
    return group(box(0, 0, WIDTH, HORIZON + 2, 0, fade(*light.sky)), *stars,
                 rays(x, y, 1100, 14, "#fff", .05), glow(x, y, 260, "#fff", .5),
                 dot(x, y, 62, light.orb), *clouds)


def _sea(light, rng):
    def glint(x, depth, colour):
        return stroke(f"M{x:.0f},{HORIZON + 8 + depth * 190:.0f}h{14 + depth * 50:.0f}", colour,
                      2 + depth * 3, opacity=.5)

    ripples = [glint(rng.randint(-20, WIDTH), rng.random(), "#fff") for _ in range(34)]
    path = [glint(light.orb_at[0] - 20 + rng.uniform(-1, 1) * (20 + i * 3), i / 22, light.orb)
            for i in range(22)]
    return group(box(0, HORIZON, WIDTH, 300, 0, fade(*light.sea)), *ripples, *path)


def _sand(light):
    rng = random.Random(8)
    top, bottom = light.sand
    grains = (oval(rng.randint(0, WIDTH), rng.randint(1110, HEIGHT), rng.randint(3, 9), 2.4,
                   mix(bottom, "#7a4a4f", .25), opacity=.4) for _ in range(80))
    return group(shape(_shore(1010) + f"V{HEIGHT}H-10Z", mix(top, light.sea[0], .25)),
                 shape(_shore(1052) + f"V{HEIGHT}H-10Z", fade(top, bottom)),
                 stroke(_shore(1008), mix("#ffffff", light.sea[1], light.gloom), 16),
                 stroke(_shore(978), "#fff", 5, opacity=.45, stroke_dasharray="70 30 20 36"),
                 *grains)


def _things():
    cape = (shape("M470,794Q520,748 580,752Q650,716 730,730V794Z", "#58b890")
            + shape("M470,794Q600,776 730,782V798Z", "#f1dcc6")
            + at(600, 756, lighthouse().art, s=.3))
    ribs = stroke("M0,14 -14,-10M0,14V-16M0,14 14,-10", PINK.base, 2.4)
    shell = cel("M-8,16 -22,-2Q-18,-20 0,-20T22,-2L8,16Z", CREAM._replace(line=PINK.shade), 2.4,
                inside=ribs)
    starfish = cel(star(28, .46), ORANGE._replace(line=ORANGE.shade), 5)
    return group(cape, at(610, 1090, parasol(RED).art, s=.55),
                 at(6, 1110, palm(LEAF).art, s=1.15, r=4),
                 at(748, 1120, palm(LEAF).art, s=.95, sx=-.95),
                 at(150, 1390, starfish, r=18), at(470, 1420, shell, r=-20),
                 at(640, 1520, starfish, r=-10, s=.7), at(230, 1510, shell, r=25, s=.8))


def draw(sheet):
    for name, light in LIGHTS.items():
        picture = group(_sky(light, random.Random(2)), _sea(light, random.Random(5)), _sand(light),
                        veiled(_things(), light.veil, light.gloom))
        sheet.add(f"Beach/{name}", WIDTH, HEIGHT, picture, scale=1.5, alone=True)
