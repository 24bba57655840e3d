"""Zorine as the chats show her while she has not yet remembered who she is."""
import random

from lib.kit import at, box, clip, define, group, sparkle, tag
from lib.portrait.bust import add_portrait, bust
from lib.portrait.cast import GIRLS
from lib.portrait.fit import FITS

DARK = ".05 .1 .02 0 .1  .04 .08 .02 0 .06  .08 .16 .04 0 .24  0 0 0 1 0"
INVERTED = "-1 0 0 0 1  0 -1 0 0 1  0 0 -1 0 1  0 0 0 1 0"
FADED = ".85 0 0 0 .12  0 .85 0 0 .15  0 0 .85 0 .2  0 0 0 .72 0"
WASHED = ".85 .12 .03 0 0  .05 .9 .05 0 .02  .05 .1 .8 0 .1  0 0 0 1 0"
# The top of each band of the broken picture and how far it has slipped. None crosses her eyes.
SLIPS = ((-100, 0), (-66, 7), (-56, 0), (-34, -5), (-28, 0), (56, -7), (64, 0), (82, 6), (89, 0),
         (100, 0))


def recoloured(matrix, picture):
    steps = tag("feColorMatrix", values=matrix)
    key = define(tag("filter", steps, id="@", color_interpolation_filters="sRGB"))
    return group(picture, filter=f"url(#{key})")


def with_static(picture):
    rng = random.Random(100)
    bands = (clip(f"M-100,{top}H100V{bottom + .5}H-100Z", at(slip, 0, picture))
             for (top, slip), (bottom, _) in zip(SLIPS, SLIPS[1:]))
    lines = (box(-100, y, 200, 2, 0, "#fff", opacity=.2) for y in range(-100, 100, 6))
    flecks = (box(rng.randrange(-96, 90, 4), rng.randrange(-96, 96, 4), rng.choice((4, 4, 12)), 4,
                  0, rng.choice(("#fff", "#8ff3ff", "#ff9fe0")), opacity=.6) for _ in range(70))
    broken = group(*bands)
    mask = define(tag("mask", recoloured("0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 1 0", broken),
                      id="@"))
    return recoloured(WASHED, broken) + group(*lines, *flecks, mask=f"url(#{mask})")


def draw(sheet):
    zorine = bust(GIRLS[100], FITS[100])
    add_portrait(sheet, "Girls/100noise", with_static(zorine))
    add_portrait(sheet, "Girls/100alpha", recoloured(FADED, zorine), sparkle(-76, 40, 11),
                 sparkle(-68, -70, 8), sparkle(72, 78, 9))
    add_portrait(sheet, "Girls/100dark", recoloured(DARK, zorine))
    add_portrait(sheet, "Girls/100invert", recoloured(INVERTED, zorine))
