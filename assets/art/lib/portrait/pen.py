"""Shorthand for small outlined things, with colours by name."""
from lib.kit import at, cel, ring, rounded, stroke, tube
from lib.portrait.palette import CLOTH


def _ramp(colour):
    return CLOTH[colour] if isinstance(colour, str) else colour


def piece(d, colour, *inside):
    return cel(d, _ramp(colour), 2.4, (-2, -3), "".join(inside))


def ball(x, y, r, colour, *inside, ry=None):
    return piece(ring(x, y, r, ry), colour, *inside)


def slab(x, y, width, height, r, colour, *inside):
    return piece(rounded(x, y, width, height, r), colour, *inside)


def rod(d, colour, width=4):
    return tube(d, _ramp(colour).base, _ramp(colour).line, width, 2)


def paint(d, colour, width=3):
    return stroke(d, _ramp(colour).base, width)


def ink(d, colour="navy", width=1.8):
    return stroke(d, _ramp(colour).line, width)


def specks(colour, size, *points):
    return paint("".join(f"M{x},{y}h.01" for x, y in points), colour, size)


def eyes(x, y, gap=6):
    return ink(f"M{x - gap},{y}v1M{x + gap},{y}v1", "navy", 3.8)


def leaning(degrees, *parts):
    return at(0, 0, *parts, r=degrees)
