"""The six full-screen hero poses, and the tiles that scroll behind them."""
from lib.kit import (BLUE, GOLD, GREEN, NAVY, PINK, RED, VIOLET, at, box, contour, glow, group,
                     label, mix, shape, sparkle, star, stroke)
from lib.portrait.heroes import airi, erika, infinity, rina, yuria, zorine

TILE = 256
TWINKLES = ((-290, -330, 34), (280, -390, 26), (310, 120, 30), (-300, 190, 22), (-230, -440, 16),
            (250, 290, 18))
BACKGROUNDS = dict(Green=GREEN, Pink=PINK, Blue=BLUE, Night=NAVY, Gold=GOLD)


def poster(name, figure, c):
    banner = at(0, 446, shape("M-250,-48H270L250,48H-270Z", c.base, "#fff", 8),
                label(0, 27, name, 78, line=c.line), r=-5)
    return group(glow(0, -40, 358, "#fff", .8, 470),
                 *(sparkle(*twinkle) for twinkle in TWINKLES),
                 contour(at(0, -232, figure, s=2.2), w=8, colour="#fff"), banner)


def tile(c):
    pale = mix(c.base, c.light, .45)
    stripes = "".join(f"M{x},{TILE + 32}l{TILE + 64},{-TILE - 64}" for x in range(-416, 300, 128))
    stars = (at(x, y, shape(star(r), c.light, c.light, 5), r=x)
             for x, y, r in ((64, 64, 26), (192, 192, 26), (192, 64, 10), (64, 192, 10)))
    return group(box(0, 0, TILE, TILE, 0, c.base), stroke(stripes, pale, 44), *stars)


def draw(sheet):
    posters = dict(Erika=(erika(), RED), Yuria=(yuria(), VIOLET), Rina=(rina(), VIOLET),
                   Airi=(airi(), PINK), Infinity=(infinity(), RED), Zorine=(zorine(), BLUE))
    for name, (figure, colour) in posters.items():
        sheet.add(f"CutIn/{name}", 720, 1060, poster(name, figure, colour), origin="centre",
                  scale=1.5, alone=True)
    for name, colour in BACKGROUNDS.items():
        sheet.add(f"CutIn/back{name}", TILE, TILE, tile(colour), repeat=True)
