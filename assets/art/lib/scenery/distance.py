"""Hazy things far away: ridges and tree lines that tile, and single landmarks."""
import math
import random

from lib.kit import (at, box, cel, clip, define, fade, group, mix, oval, scallop, shape, stroke,
                     tag)
from lib.scenery.props import arch_path
from lib.scenery.theme import HORIZON_WIDTH, Piece, tiled, veiled

DAY_HAZE, DARK_HAZE, DUSK_HAZE = "#cfeefa", "#56689a", "#d98aa6"


def distant(piece, haze, amount=.4, airborne=False):
    """A landmark. Its foot melts away, so that it sits on whatever lies behind it."""
    art = veiled(piece.art, haze, amount)
    if not airborne:
        melt = box(-600, -900, 1200, 910, 0, fade((0, "#fff", 1), (1, "#fff", 0), span=(-56, 4)))
        art = group(art, mask=f"url(#{define(tag('mask', melt, id='@'))})")
    return Piece(art, piece.width, piece.height)


def skyline(y, swing, seed, width=HORIZON_WIDTH, waves=(2, 3, 5)):
    """A function giving the height of a rolling line that joins up with itself."""
    rng = random.Random(seed)
    terms = [(n, swing * rng.uniform(.6, 1) / (i + 1), rng.uniform(0, 7))
             for i, n in enumerate(waves)]
    return lambda x: y + sum(a * math.sin(2 * math.pi * n * x / width + p) for n, a, p in terms)


def hills(line, top, bottom, rim=None, width=HORIZON_WIDTH):
    d = "M" + " ".join(f"{x},{line(x):.1f}" for x in range(-16, width + 17, 8))
    return shape(d + "V8H-16Z", fade(top, bottom)) + (stroke(d, rim, 4) if rim else "")


def peaks(y, count, top, bottom, seed, width=HORIZON_WIDTH, snow=None, slope=1.25):
    rng = random.Random(seed)
    paint = fade(top, bottom, span=(y, y * .3))
    art = ""
    for i in rng.sample(range(count), count):
        x, height = (i + rng.uniform(.2, .8)) * width / count, -y * rng.uniform(.76, 1)
        half = height * slope
        art += shape(f"M{x - half},8L{x - 14},{10 - height}Q{x},{-height} {x + 14},{10 - height}"
                     f"L{x + half},8Z", paint)
        if snow:
            art += at(x, -height, shape("M-14,10Q0,0 14,10L58,46 30,42 16,62 -2,42 -24,60 -30,42 "
                                        "-58,46Z", snow), sx=slope / 1.25)
        art += shape(f"M{x},{5 - height}l14,5L{x + half},8H{x + half * .2}L{x - 8},{-height * .6} "
                     f"{x + 14},{-height * .8}Z", fade((0, "#30307a", .14), (.7, "#30307a", 0)))
    return tiled(art, width)


def row(line, pieces, count, size, seed, width=HORIZON_WIDTH):
    """Pieces stood along a skyline at about the given scale."""
    rng = random.Random(seed)
    art = ""
    for i in range(count):
        x, s = (i + rng.uniform(.1, .9)) * width / count, size * rng.uniform(.75, 1.2)
        art += at(x, line(x) + 8, pieces[i % len(pieces)].art, s=s)
    return tiled(art, width)


def bank(y, radius, c, seed, width=HORIZON_WIDTH):
    """A wall of foliage or cloud."""
    rng = random.Random(seed)
    count = round(width / radius * .8)
    art = "".join(cel(scallop(i * width / count, y + rng.uniform(0, radius * .6), r, r * .7, 11), c,
                      0, (-r * .08, -r * .14))
                  for i in rng.sample(range(count), count)
                  for r in [radius * rng.uniform(.85, 1.2)])
    return box(-8, y + radius * .3, width + 16, -y + 8, 0, c.shade) + tiled(art, width)


def sea(y, far, near, glint, seed=1):
    rng = random.Random(seed)
    glints = ""
    for _ in range(90):
        depth = rng.random() ** 1.5
        glints += stroke(f"M{rng.randint(0, HORIZON_WIDTH)},{y + 8 - depth * (y + 20):.0f}"
                         f"h{10 + depth * rng.randint(20, 60):.0f}", glint, 2 + depth * 3,
                         opacity=.6)
    return (box(-8, y, HORIZON_WIDTH + 16, 8 - y, 0, fade(far, near))
            + stroke(f"M-8,{y}H{HORIZON_WIDTH + 8}", glint, 3) + tiled(glints, HORIZON_WIDTH))


def arcade(y, top, bottom, span=192):
    """A ruined aqueduct."""
    holes = "".join(f"M{x + span * .18},8V{y + 50 + span * .32}a{span * .32} {span * .32} 0 0 1 "
                    f"{span * .64} 0V8Z" for x in range(0, HORIZON_WIDTH, span))
    return (shape(f"M-8,8V{y}H{HORIZON_WIDTH + 8}V8Z" + holes, fade(top, bottom),
                  fill_rule="evenodd")
            + box(-8, y - 8, HORIZON_WIDTH + 16, 20, 0, mix(top, "#ffffff", .3)))


def isle(c, cover, *pieces):
    """A hump of land with small pieces on it."""
    hump = "M-250,6Q-190,-20 -140,-70Q-60,-120 40,-100Q150,-84 190,-30L250,6Z"
    cap = shape("M-260,-140V-30Q-170,-14 -110,-52Q-40,-30 20,-56Q110,-26 260,-44V-140Z", cover)
    size = .55
    stood = "".join(at((i - (len(pieces) - 1) / 2) * 84 - 10, -86, piece.art, s=size)
                    for i, piece in enumerate(pieces))
    height = 90 + max((piece.height * size for piece in pieces), default=30)
    return Piece(stood + cel(hump, c, 0, (-24, 0), cap), 510, round(height))


def floating_isle(c, cover, *pieces):
    rock = "M-170,-150H170Q150,-90 96,-76Q60,-20 10,0Q-30,-30 -60,-70Q-140,-80 -170,-150Z"
    stood = "".join(at((i - (len(pieces) - 1) / 2) * 90, -156, piece.art, s=.55)
                    for i, piece in enumerate(pieces))
    height = 162 + max(piece.height * .55 for piece in pieces)
    return Piece(stood + cel(rock, c, 0, (-26, -6)) + oval(0, -152, 178, 16, cover), 400,
                 round(height))


def keep(tower, c):
    """A castle put together from one tower."""
    wall = box(-150, -130, 300, 136, 0, c.shade) + "".join(
        box(x, -148, 20, 22, 2, c.shade) for x in range(-110, 111, 34))
    towers = [at(x, 0, tower.art, s=s) for x, s in ((-70, .8), (74, .74), (0, 1.05))]
    return Piece("".join(towers) + wall + at(-156, 0, tower.art, s=.56)
                 + at(156, 0, tower.art, s=.56) + shape(arch_path(64, 96, 6), c.line), 420, 526)


def ziggurat(c, emblem, steps=5):
    art = "".join(cel(f"M{-w},{-i * 62 + 6}l14,-68H{w - 14}l14,68Z", c, 0, (-w * .3, 5))
                  for i in range(steps) for w in [250 - i * 44])
    top = -steps * 62
    stairs = shape(f"M-44,6 -22,{top + 62}H22L44,6Z", c.light) + stroke(
        "".join(f"M-22,{y}h44" for y in range(-8, top + 62, -16)), c.shade, 3)
    return Piece(art + stairs + at(0, top + 30, emblem, s=1.4), 510, -top + 8)


def pyramid(c):
    courses = stroke("".join(f"M{-(330 + y) * .9},{y}H{(330 + y) * .9}"
                             for y in range(-30, -300, -34)),
                     c.shade, 2.5, opacity=.6)
    return Piece(shape("M-300,6 0,-330 300,6Z", c.base) + shape("M80,6 0,-330 300,6Z", c.shade)
                 + courses + shape("M-45,-280 0,-330 45,-280Z", c.light), 606, 336)


def volcano(top, bottom, snow):
    cone = "M-395,8C-235,-70 -105,-300 -43,-438Q-38,-449 -26,-447L-7,-442 11,-448 33,-445" \
           "Q43,-446 48,-436C105,-300 235,-70 395,8Z"
    cap = ("M-115,-460H115V-330L95,-318Q85,-308 79,-322L69,-342 57,-298Q51,-284 43,-298L25,-336 7,"
           "-288Q0,-274 -7,-288L-21,-338 -47,-302Q-57,-292 -58,-307L-59,-344 -95,-318 -125,-320Z")
    gullies = ("M-51,-290Q-83,-190 -175,-100Q-103,-200 -51,-290Z"
               "M1,-270Q-3,-170 -45,-80Q-17,-180 1,-270Z")
    side = "M15,-460C23,-360 45,-300 37,-260C65,-180 105,-120 125,8H445V-460Z"
    return Piece(shape(cone, fade(top, mix(top, bottom, .45), bottom))
                 + clip(cone, shape(gullies, "#fff", opacity=.22), shape(cap, snow),
                        shape(side, fade((0, "#4a58c0", .26), (1, "#4a58c0", .02)))), 800, 454)


def rainbow():
    colours = ("#ff9aa8", "#ffd08a", "#fff6a0", "#a8f0b0", "#9ad8ff", "#c4a8ff")
    arcs = "".join(stroke(f"M{-r},0a{r} {r} 0 0 1 {2 * r} 0",
                          fade((0, colour, .75), (.6, colour, .55), (1, colour, 0)), 15)
                   for colour, r in zip(colours, range(330, 0, -14)))
    return Piece(arcs, 680, 342)
