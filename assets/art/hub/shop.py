"""The shop's room and its keepers."""
import random

from lib.kit import (CREAM, INK, RED, WOOD, at, box, cel, contour, fade, glow, group, rounded,
                     shape,
                     stroke)
from lib.portrait.props import PROPS
from lib.portrait.shopkeepers import billy, solomon

HEIGHT = 1600
WARES = ("teapot book vase hourglass flask clock lantern teddy honey crystal boat candle drum "
         "fossil dice yarn").split()


def shelf(y, wares):
    goods = (at(60 + i * 120, y - 38, PROPS[name], s=1.5) for i, name in enumerate(wares))
    return group(*goods, box(0, y, 720, 20, 0, WOOD.base),
                 box(0, y + 20, 720, 12, 0, INK, opacity=.4),
                 opacity=.42)


def room():
    rng = random.Random(3)
    planks = "".join(f"M{x},0V{HEIGHT}" for x in range(60, 720, 120))
    return group(box(0, 0, 720, HEIGHT, 0, fade("#8a4f7d", "#6b3f78", "#3f2a68")),
                 stroke(planks, INK, 4, opacity=.16), glow(360, 420, 480, "#ffcf8a", .5),
                 *(shelf(y, rng.sample(WARES, 6)) for y in range(240, HEIGHT, 190)))


def awning():
    flaps = (f"M{x},-4h80V64a40 34 0 0 1 -80,0Z" for x in range(0, 720, 80))
    return "".join(at(0, 8, shape(d, INK, opacity=.25))
                   + cel(d, (CREAM if i % 2 else RED)._replace(line=RED.line), 3.5, (0, -9))
                   for i, d in enumerate(flaps))


def counter():
    panels = (cel(rounded(x, 46, 150, 52, 8), WOOD._replace(base=WOOD.shade, shade="#a55f33"), 2.5,
                  (3, 4)) for x in range(24, 720, 174))
    return group(box(-4, 20, 728, 96, 0, fade(WOOD.shade, WOOD.base), WOOD.line, 3.5), *panels,
                 cel(rounded(-10, 2, 740, 30, 6), WOOD, 3.5, (0, -7), rim=4))


def draw(sheet):
    sheet.add("Shop/backdrop", 720, HEIGHT, room(), scale=1.25, alone=True)
    sheet.add("Shop/awning", 720, 110, awning())
    sheet.add("Shop/counter", 720, 120, counter())
    for name, keeper in (("Solomon", solomon()), ("Billy", billy())):
        sheet.add(f"Shop/{name}", 440, 480, contour(at(0, 0, keeper, s=1.75), w=5, colour="#fff"),
                  origin=(220, 228), alone=True)
