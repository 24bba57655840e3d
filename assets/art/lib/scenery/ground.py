"""What the ground is made of: fills that tile, top trims, and the small things set into it."""
import math
import random

from lib.kit import (GOLD, at, both, box, cel, clip, dot, fade, group, mix, oval, ring, rounded,
                     scallop, shape, star, stroke, tube)
from lib.scenery.theme import TILE, Piece, tiled

# A trim may be cut at any multiple of this, so its pattern must be the same at each.
SEGMENT = 32
TRIM = TILE + 2 * SEGMENT


def _pattern(art, joints=None):
    """One tile and a margin round it, over the colour of the joints between its stones."""
    return (box(-8, -8, TILE + 16, TILE + 16, 0, joints) if joints else "") + tiled(art, TILE, TILE)


def _pebble(x, y, r, c):
    return oval(x + 1, y + 3, r + 1, r * .72, c.shade) + oval(x, y, r, r * .7, c.light)


def _scatter(rng, cells):
    """One point in each cell of a staggered grid: even, but with no rows to be seen."""
    step = TILE / cells
    return [((i + rng.uniform(.1, .9) + j % 2 / 2) * step, (j + rng.uniform(.1, .9)) * step)
            for i in range(cells) for j in range(cells)]


def _wave(y, rng, height):
    terms = [(n, rng.uniform(.4, 1) * height / n ** .5, rng.uniform(0, 7)) for n in (1, 2, 4)]
    return [(x, y + sum(a * math.sin(2 * math.pi * n * x / TILE + p) for n, a, p in terms))
            for x in range(0, TILE + 1, 8)]


def _line(points):
    return "M" + " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def soil(c, seed=1, pebbles=8):
    rng = random.Random(seed)
    strata = "".join(
        shape(_line(_wave(y, rng, 11) + _wave(y + 54, rng, 11)[::-1]) + "Z",
              mix(c.base, c.shade, .34)) for y in range(30, TILE, 128))
    stones = "".join(_pebble(x, y, rng.choice((4, 4.5, 5, 7, 8, 10, 12)), c)
                     for x, y in _scatter(rng, pebbles))
    return _pattern(strata) + _pattern(stones)


def sandstone(c, seed=1):
    rng = random.Random(seed)
    ripples = "".join(stroke(_line(_wave(y, rng, 7)), mix(c.base, c.light, .5), 4,
                             stroke_dasharray="90 38", stroke_dashoffset=rng.randint(0, 128))
                      for y in range(0, TILE, 64))
    grains = "".join(dot(x, y, rng.uniform(1.5, 2.8), c.shade) for x, y in _scatter(rng, 10))
    return soil(c, seed, 3) + _pattern(ripples + grains)


def _tone(c, rng):
    return mix(c.base, rng.choice((c.light, c.shade)), rng.uniform(0, .3))


def bricks(c, width=128, height=64, seed=1, radius=7):
    rng = random.Random(seed)
    out = ""
    for row in range(TILE // height):
        for column in range(TILE // width):
            x, y = (column + row % 2 / 2) * width, row * height
            out += box(x + 2, y + 2, width - 4, height - 4, radius, c.shade)
            out += box(x + 2, y + 2, width - 7, height - 9, radius, _tone(c, rng))
            out += stroke(f"M{x + 10},{y + 7}h{rng.uniform(.2, .6) * width:.0f}", c.light, 3,
                          opacity=.6)
            if rng.random() < .16:
                out += stroke(f"M{x + width * .7:.0f},{y + 3}l-6,10 7,6 -4,9", c.shade, 2.5)
            elif rng.random() < .3:
                out += dot(x + width * .3, y + height * .6, 2.5, c.shade)
    return _pattern(out, mix(c.shade, c.line, .22))


def _mesh(cells, rng, jitter):
    """A function giving the corners of a shaken grid that wraps round the tile."""
    step = TILE / cells
    shake = [[(rng.uniform(-jitter, jitter), rng.uniform(-jitter, jitter)) for _ in range(cells)]
             for _ in range(cells)]

    def corner(i, j):
        dx, dy = shake[i % cells][j % cells]
        return (i + dx) * step, (j + dy) * step
    return corner


def boulders(c, cells=6, seed=1):
    rng = random.Random(seed)
    corner = _mesh(cells, rng, .3)
    stones = ""
    for i in range(cells):
        for j in range(cells):
            points = [corner(i, j), corner(i + 1, j), corner(i + 1, j + 1), corner(i, j + 1)]
            mx, my = (sum(p[axis] for p in points) / 4 for axis in (0, 1))
            d = _line((mx + (x - mx) * .68, my + (y - my) * .68) for x, y in points) + "Z"
            tone = _tone(c, rng)
            stones += (shape(d, c.shade, c.shade, 22) + at(-2, -3, shape(d, tone, tone, 17))
                       + stroke(f"M{mx - 20:.0f},{my - 8:.0f}q2,-10 14,-11", c.light, 3.5,
                                opacity=.55))
    return _pattern(stones, mix(c.shade, c.line, .12))


def facets(c, cells=5, seed=1):
    rng = random.Random(seed)
    corner = _mesh(cells, rng, .3)
    edge = mix(c.base, c.shade, .8)
    return _pattern("".join(
        shape(_line((corner(i, j), third, corner(i + 1, j + 1))) + "Z",
              mix(c.base, rng.choice((c.light, c.shade, c.shade)), rng.uniform(0, .45)), edge, 2)
        for i in range(cells) for j in range(cells)
        for third in (corner(i + 1, j), corner(i, j + 1))))


def billows(c, seed=1):
    return _pattern("".join(
        stroke(f"M{x:.0f},{y:.0f}q4,20 24,16q12,16 30,2q18,2 20,-14", c.shade, 5, opacity=.75)
        for x, y in _scatter(random.Random(seed), 4)))


def _lobe(rng, i):
    depth = rng.randint(20, 25) if i % 2 else rng.randint(9, 14)
    return f"c-2,{depth} -30,{depth} -32,0"


def _blade(rng, _):
    return f"q-1,9 -7,{(a := rng.randint(9, 14))}q-3,-4 -4,{2 - a}" \
           f"q-2,12 -11,{(b := rng.randint(14, 22))}q-8,-8 -10,{-2 - b}"


def _drip(rng, _):
    depth = rng.choice((3, 6, 10, 16, 22))
    return f"c-10,0 -6,{depth} -16,{depth}s-6,{-depth} -16,{-depth}"


def _trim(d, c, inside):
    shadow = clip(f"M2,0H{TRIM - 2}V80H2Z", at(0, 8, shape(d, "#2a1840", opacity=.26)))
    return shadow + cel(d, c, 4, (0, -7), inside)


def turf(c, edge="lobes", dots=None, seed=1):
    """A soft cover whose lower edge is "lobes", "blades" or "drips"."""
    rng = random.Random(seed)
    segment = {"lobes": _lobe, "blades": _blade, "drips": _drip}[edge]
    hem = "".join(segment(rng, i) for i in range(TRIM // SEGMENT))
    d = f"M-6,16q0,-16 18,-16H{TRIM - 12}q18,0 18,16q0,10 -6,12{hem}q-6,-2 -6,-12Z"
    light = shape("M-32,0v10" + "q16,9 32,0" * (TRIM // SEGMENT + 2) + "v-10Z", c.light)
    flecks = "".join(oval(x + rng.randint(-6, 6), rng.randint(19, 23), rng.choice((3, 4, 6)), 2.4,
                          dots or c.light, opacity=.8) for x in range(16, TRIM, SEGMENT))
    return _trim(d, c, light + flecks)


def cornice(c, motif):
    """A dressed stone edge with `motif`, centred on (0, 0), in each segment."""
    d = rounded(-6, 0, TRIM + 12, 38, 9)
    frieze = "".join(at(x, 23, motif) for x in range(16, TRIM, SEGMENT))
    return _trim(d, c, box(-8, 0, TRIM + 16, 10, 0, c.light)
                 + stroke(f"M-8,11H{TRIM + 8}", c.shade, 2.5) + frieze)


def stone(c):
    return cel("M-20,6Q-22,-10 -6,-14Q16,-18 21,0Q22,14 2,15Q-16,16 -20,6Z", c, 2.5, rim=3)


def fossil(c):
    spiral = "M1,0q4,-4 0,-7q-8,-3 -10,6q0,11 12,10q13,-3 11,-16"
    return cel(ring(0, 0, 19, 18), c, 2.5) + stroke(spiral, c.line, 2.5, opacity=.7)


def shell(c):
    fan = "M-6,14L-19,-2Q-18,-17 0,-17Q18,-17 19,-2L6,14Z"
    return cel(fan, c, 2.5, inside=stroke("M0,12V-16M-2,12 -11,-13M2,12 11,-13", c.shade, 2))


def starfish(c):
    return at(0, 0, tube(star(14, .42), c.base, c.line, 5, 2.4), shape(star(14, .42), c.base),
              dot(0, 0, 2.5, c.light), r=14)


def shards(c):
    """Rough shards: a cut stone would look like something to collect."""
    shard = cel("M-5,14 -7,-10 0,-19 7,-10 5,14Z", c, 2.2, (-4, 0))
    return at(-7, 4, shard, r=-32, s=.75) + at(8, 4, shard, r=36, s=.65) + shard


def root(c):
    return tube("M-28,-12Q-8,-14 0,0T28,10M-4,-5Q4,-16 16,-16M8,8Q4,18 -6,20", c.base, c.line, 4, 2)


def moss(c):
    return cel(scallop(0, 0, 22, 11, 7), c, 0, (0, -4)) + dot(24, 13, 5, c.base)


def plaque(c, emblem):
    return (box(-26, -26, 52, 52, 9, c.shade, c.line, 2.5) + box(-22, -22, 42, 41, 6, c.base)
            + emblem)


def grass(c):
    d = "M-15,3Q-15,-8 -20,-15Q-9,-13 -6,-5Q-6,-17 0,-25Q5,-16 5,-6Q10,-14 19,-16Q14,-7 14,3Z"
    return Piece(cel(d, c, 2.4, (-3, 0)), 48, 30, sways=True)


def flower(c, leaf):
    leaves = shape("M0,2Q-14,0 -14,-12Q-3,-10 0,2Q3,-8 12,-9Q12,1 0,2Z", leaf.base, leaf.line, 2.2)
    bloom = shape(scallop(0, -24, 6.5, 6.5, 5, .5), c.base, c.line, 2.2)
    return Piece(leaves + stroke("M0,0V-18", leaf.line, 3) + bloom + dot(0, -24, 3.2, GOLD.base),
                 36, 40, sways=True)


def pebbles(c):
    return Piece(at(-5, -5, stone(c), s=.62) + at(13, -2, stone(c), s=.38), 48, 20)


def lying(art):
    """A speck put on top of the ground instead of into it."""
    return Piece(at(0, -8, art, s=.7), 44, 30)


def toadstool(c):
    cap = cel("M-13,-11Q-12,-26 0,-26T13,-11Q0,-7 -13,-11Z", c, 2.2,
              inside=dot(-5, -19, 3, "#fff") + dot(5, -15, 2, "#fff"))
    return Piece(box(-4, -12, 8, 15, 3, "#fff3e0", c.line, 2.2) + cap, 32, 30)


def vine(c, leaves):
    leaf = shape("M0,0Q12,-6 17,8Q4,12 0,0Z", c.base, c.line, 2.4)
    art = tube(f"M0,-6v{leaves * 15 + 8}", c.shade, c.line, 2, 1.8) + "".join(
        at(0, 12 + i * 15, leaf, sx=(-1) ** i) for i in range(leaves))
    return Piece(art, 44, leaves * 15 + 16, sways=True, hangs=True)


def drips(c, length=32):
    """Blunt, because spikes under a ledge mean danger."""
    drop = cel(f"M-14,-6Q-4,2 -6,{length - 7}a6 6 0 0 0 12 0Q4,2 14,-6Z", c, 2.4, (-3, 0))
    return Piece(at(15, 0, drop, s=.6) + at(-4, 0, drop), 56, length + 4, hangs=True)


def chain(c, links):
    art = "".join(tube(f"M0,{i * 14 - 6}v12", c.base, c.line, 2, 1.8) if i % 2 else
                  tube(ring(0, i * 14, 5, 8), c.base, c.line, 2, 1.8) for i in range(links))
    return Piece(art, 24, links * 14 + 4, sways=True, hangs=True)


def tassel(c):
    art = (stroke("M0,-6V20", c.line, 3) + cel("M-4,22 -8,46H8L4,22Z", c, 2.2, (-3, 0))
           + dot(0, 19, 6, GOLD.base, GOLD.line, 2.2))
    return Piece(art, 24, 50, sways=True, hangs=True)


def eye(c):
    return (shape("M-16,0Q0,-16 16,0Q0,16 -16,0Z", c.light, c.line, 2.4) + dot(0, 0, 5.5, c.line))


def cog(c, r=16):
    teeth = "".join(at(0, 0, box(-r * .2, -r * 1.25, r * .4, r * 2.5, r * .08, c.shade), r=a)
                    for a in (0, 45, 90, 135))
    return teeth + cel(ring(0, 0, r), c, 0, (-r * .1, -r * .12)) + dot(0, 0, r * .35, c.line)


def lemniscate(colour, width=4):
    return both(stroke("M0,0C6,-11 17,-9 17,0S6,11 0,0", colour, width))


def wisp(c):
    return Piece(group(shape(scallop(0, 4, 22, 12, 7), fade(c.shade, c.base)), opacity=.85), 60, 26,
                 hangs=True)
