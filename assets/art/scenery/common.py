"""Scenery that every theme shares: turning walls, water, clouds and weather."""
import math
import random

from lib.kit import (GOLD, STONE, at, blur, box, cel, cloud, dot, fade, oval, rounded, scallop,
                     shape, stroke, tube)
from lib.scenery.theme import tiled

WAVE = "M" + " ".join(f"{x},{4 * math.sin(x * math.pi / 32):.1f}" for x in range(-8, 265, 4))


def wall_block():
    rivets = "".join(dot(x, y, 3.6, "#b7bcd6", STONE.line, 1.6) for x in (13, 115)
                     for y in (13, 115))
    # The pale edge keeps it in sight against a dark wall or sky.
    return (cel(rounded(1, 1, 126, 126, 12), STONE, 4, (-6, -7), rim=6)
            + stroke(rounded(4.5, 4.5, 119, 119, 9), "#c4c9e4", 3)
            + box(21, 21, 86, 86, 9, STONE.shade, STONE.line, 2.5)
            + stroke("M28,110H100", STONE.light, 2.5, opacity=.6) + rivets)


def wall_arrow():
    bend, head = "M-16,22H4C32,22 32,-16 4,-16H-10", "M-9,-31 -30,-16 -9,-1Z"
    paint = fade(GOLD.light, GOLD.base, span=(-30, 28))
    return (shape(head, STONE.line, STONE.line, 7) + tube(bend, paint, STONE.line, 11, 3)
            + shape(head, paint, paint, 1))


def water_surface():
    glints = stroke("M20,26h34M66,26h8M130,42h40M196,22h26M84,54h18", "#fff", 4, opacity=.55)
    return shape(WAVE + "V130H-8Z", fade((0, "#fff", .2),
                                         (.4, "#fff", 0))) + glints + stroke(WAVE, "#fff", 6)


def water_body():
    """White, for the game to tint."""
    return shape(WAVE + "V130H-8Z", fade("#fff", "#b4c4f0"))


def waterfall():
    rng = random.Random(2)
    streaks = "".join(
        stroke(f"M{x + rng.randint(-3, 3)},{rng.randint(0, 256)}v{rng.randint(40, 130)}",
               rng.choice(("#fff", "#fff", "#5cb8f4")), rng.choice((3, 5, 8)), opacity=.6)
        for x in range(6, 128, 9))
    return box(-4, -4, 136, 264, 0, "#8fdcff", opacity=.82) + tiled(streaks, 128, 256)


def bolt(seed):
    rng = random.Random(seed)

    def zigzag(x, y, steps, lean):
        points = [(x, y)]
        for i in range(steps):
            x += (-1) ** (i + seed) * rng.randint(18, 62) + lean
            y += rng.randint(50, 92)
            points.append((x, y))
        return points

    def path(points):
        return "M" + " ".join(f"{x},{y}" for x, y in points)

    trunk = zigzag(0, -10, 14, 0)
    forks = "".join(path(zigzag(*trunk[i], 3, side * 34))
                    for i, side in ((rng.randint(2, 4), -1), (rng.randint(5, 7), 1), (9, -1)))
    return (blur(14, stroke(path(trunk), "#a8b8ff", 40), stroke(forks, "#a8b8ff", 18))
            + tube(forks, "#fff", "#cfd8ff", 3, 2) + tube(path(trunk), "#fff", "#fff3a6", 10, 3))


def draw(sheet):
    sheet.add("Scenery/wall/block", 132, 132, wall_block(), origin=(2, 2), border=(36,) * 4)
    sheet.add("Scenery/wall/arrow", 80, 80, wall_arrow(), origin="centre")
    sheet.add("Scenery/water/body", 256, 128, water_body(), origin=(0, 12), repeat=True)
    sheet.add("Scenery/water/surface", 256, 128, water_surface(), origin=(0, 12), repeat=True)
    sheet.add("Scenery/water/fall", 128, 256, waterfall(), repeat=True)
    sheet.add("Scenery/water/foam", 96, 72, shape(scallop(0, 0, 36, 22, 8),
                                                  fade("#fff", "#d4f2ff")),
              origin="centre")
    for name, lit, shade in (("day", "#fff", "#cfe6ff"), ("dark", "#98a4cc", "#7482b4"),
                             ("dusk", "#ffd9cc", "#eea0b4")):
        sheet.add(f"Scenery/cloud/{name}", 300, 124, cloud(0, 0, shade=shade, lit=lit),
                  origin=(148, 82))
    sheet.add("Scenery/rain", 6, 64, box(1.5, 1, 3, 62, 1.5, fade((0, "#fff", 0), (1, "#fff", 1))))
    sheet.add("Scenery/mist", 256, 128, blur(14, oval(0, 0, 84, 28, "#fff"),
                                             at(-20, -10, oval(0, 0, 44, 24, "#fff"))),
              origin="centre", scale=.5)
    for i in range(7):
        sheet.add(f"Scenery/bolt{i}", 520, 1100, bolt(i), origin=(260, 0), scale=.75,
                  alone=True)
