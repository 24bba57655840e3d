"""The three tiling layers of a backdrop: sky, mountains and hills."""
import random

from lib.kit import box, dot, fade, sparkle
from lib.scenery.theme import tiled

SKY_WIDTH, SKY_HEIGHT = 1536, 1280
LAND_WIDTH = 2048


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


def add_backdrop(sheet, name, air, sky, mountains, hills):
    """`sky` is drawn from its top left over the gradient `air`; the others stand on y = 0."""
    gradient = box(-8, -8, SKY_WIDTH + 16, SKY_HEIGHT + 16, 0, fade(*air))
    sheet.add(f"Scenery/backdrop/{name}0", SKY_WIDTH, SKY_HEIGHT, gradient + tiled(sky, SKY_WIDTH),
              scale=1.25, repeat=True)
    for i, (height, art) in enumerate(((704, mountains), (448, hills)), 1):
        sheet.add(f"Scenery/backdrop/{name}{i}", LAND_WIDTH, height, art, origin=(0, height),
                  scale=1.25, repeat=True)
