"""What a runner gathers, at 128 pixels a unit, each about its own middle."""
import math

from lib.bendy import swell, wave
from lib.kit import (BLUE, GOLD, HEART, PINK, RED, WHITE, at, both, box, cel, clip, coin, dot, gem,
                     glow, heart, oval, ring, shape, sparkle, stroke, tube)


def spinning_coin(phase):
    """Half a turn as the phase goes round."""
    width = max(.1, abs(math.cos(math.pi * phase)))
    thickness = 4 * math.sin(math.pi * phase) * (1 if phase < .5 else -1)
    half, across = abs(thickness), 26 * width
    edge = (f"M{-half:.1f},-26H{half:.1f}a{across:.1f} 26 0 0 1 0 52"
            f"H{-half:.1f}a{across:.1f} 26 0 0 1 0 -52Z")
    return (glow(0, 0, 42, "#fff", .5) + shape(edge, GOLD.shade)
            + at(-thickness, 0, coin(), sx=width) + stroke(edge, GOLD.line, 3.5))


def twinkles(phase, reach=38):
    spots = ((1, -.75, 10, 0), (-1, .5, 8, .5))
    return "".join(sparkle(reach * x, reach * y, size * (.6 + .4 * wave(phase, lag)))
                   for x, y, size, lag in spots)


def glinting_gem(phase):
    glint = at(-70 + 220 * phase, 0, shape("M6,-34H20L-6,34H-20Z", "#fff", opacity=.7))
    stone = gem() + clip("M-17,-22H17L30,-6 0,28 -30,-6Z", glint)
    return glow(0, 0, 58, "#fff", .8) + at(0, 3 * wave(phase), stone) + twinkles(phase)


def life(phase=0.0):
    """A heart with beating wings."""
    wing = at(20, -4, cel("M0,2Q6,-20 28,-20Q30,-12 23,-9Q27,-2 18,0Q18,8 0,8Z", WHITE, 2.8,
                          (0, -4)),
              r=-16 * swell(phase))
    return glow(0, 0, 58, "#fff", .8) + at(0, 3 * swell(phase), both(wing), heart(), s=1.05)


def level_key(colour):
    """Upright, 90 tall."""
    trim = RED if colour == GOLD else GOLD
    return (cel("M-6,-4H6V16H21V26H6V31H17V41H6Q0,50 -6,42Z", colour, 3.5, (-3, -2))
            + cel(ring(0, -22, 21), colour, 3.5, (-3, -4), rim=3.5)
            + at(0, -23, shape(HEART, "#fff6f0", colour.line, 7), s=.4)
            + box(-11, -3, 22, 8, 4, trim.base, trim.line, 2.5))


def kizuna_bow():
    """The archer's bow that links friends; it shoots to the right."""
    arm = "M14,0C18,-16 12,-28 -4,-36Q-12,-41 -6,-47"
    feather = cel("M12,-16Q26,-22 28,-38Q20,-38 16,-33Q14,-40 6,-42Q2,-34 4,-28Z", WHITE, 2.4,
                  (-2, -2))
    half = (feather + tube(arm, GOLD.base, GOLD.line, 5.5, 2.6)
            + stroke("M13,-12Q12,-24 0,-33", GOLD.light, 2)
            + dot(-6, -47, 4, PINK.base, PINK.line, 2.2))
    return (tube("M-9,-42V42", "#fff", BLUE.shade, 1.4, 1) + half + at(0, 0, half, s=-1, sx=1)
            + at(15, -1, cel(HEART, PINK, 6, (-4, -6)), oval(-11, -7, 6, 4, "#fff"), s=.46))
