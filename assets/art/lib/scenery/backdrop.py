"""The three tiling layers of a backdrop: sky, mountains and hills."""
import random
from dataclasses import replace

import numpy as np
from PIL import Image

from lib.kit import box, dot, fade, sparkle
from lib.scenery.theme import tiled

SKY_WIDTH, SKY_HEIGHT = 1536, 1280
LAND_WIDTH = 2048
SCALE = 1.25
# As BackdropLayer expects. Strips overlap, or filtering would show the joins.
STRIP_WIDTH, STRIP_OVERLAP = 256, 4


def stars(count, lowest, seed):
    rng = random.Random(seed)
    spots = [(rng.randint(0, SKY_WIDTH), rng.random() ** 1.5 * lowest) for _ in range(count)]
    return "".join(sparkle(x, y, 8, opacity=.9) if i % 7 == 0 else
                   dot(x, y, rng.uniform(1.2, 2.4), "#fff", opacity=1 - y / lowest * .8)
                   for i, (x, y) in enumerate(spots))


def haze(colour, y):
    """Air that thickens towards the ground."""
    return box(-8, y, LAND_WIDTH + 16, 8 - y, 0,
               fade((0, colour, 0), (.45, colour, .92), (1, colour)))


def add_strips(sheet, name, width, height, art, **options):
    """Adds a tiling picture as upright strips, so that only those in sight need be in memory."""
    sheet.add(name, width, height, art, scale=SCALE, repeat=True, **options)
    whole = sheet.pictures.pop()
    step, overlap = round(STRIP_WIDTH * SCALE), round(STRIP_OVERLAP * SCALE)
    pixels = np.pad(np.array(whole.paint()), ((0, 0), (overlap, overlap), (0, 0)), "wrap")
    for i in range(width // STRIP_WIDTH):
        strip = Image.fromarray(pixels[:, i * step:(i + 1) * step + 2 * overlap])
        sheet.pictures.append(replace(whole, name=f"{name}_{i}", paint=strip.copy,
                                      size=(STRIP_WIDTH + 2 * STRIP_OVERLAP, height)))


def add_backdrop(sheet, name, air, sky, mountains, hills):
    """`sky` is drawn from its top left over the gradient `air`; the others stand on y = 0."""
    gradient = box(-8, -8, SKY_WIDTH + 16, SKY_HEIGHT + 16, 0, fade(*air))
    add_strips(sheet, f"Scenery/backdrop/{name}0", SKY_WIDTH, SKY_HEIGHT,
               gradient + tiled(sky, SKY_WIDTH))
    for i, (height, art) in enumerate(((704, mountains), (448, hills)), 1):
        add_strips(sheet, f"Scenery/backdrop/{name}{i}", LAND_WIDTH, height, art,
                   origin=(0, height))
