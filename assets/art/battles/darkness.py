"""The darkness: a scowling knot of night with stars caught in it."""
import math
import random

from lib.frames import add_frames, cycle, square
from lib.kit import at, both, cel, clip, dot, glow, group, oval, radial, ramp, shape, sparkle

NIGHT = ramp("5a3fa8 241650 140b33 b99bff")
TENDRILS = 11


def _outline(phase, radius, reach):
    def point(turn, r):
        return f"{r * math.sin(2 * math.pi * turn):.1f},{-r * math.cos(2 * math.pi * turn):.1f}"

    d = "M" + point(0, radius)
    for i in range(TENDRILS):
        wave = math.sin(2 * math.pi * phase + i * 2.3)
        start, step = i / TENDRILS, 1 / TENDRILS
        tip = point(start + step * (.95 + .2 * wave), radius + reach * (1 + .25 * wave))
        d += (f"Q{point(start + step * .15, radius + reach * .8)} {tip}"
              f"Q{point(start + step * .7, radius + reach * .3)} {point(start + step, radius)}")
    return d + "Z"


def darkness(phase):
    rng = random.Random(4)
    stars = "".join(sparkle(rng.randint(-170, 170), rng.randint(-180, 180),
                            6 + 4 * math.sin(2 * math.pi * phase + i), "#c5adff", opacity=.7)
                    for i in range(26))
    socket = "M22,-6Q70,-34 122,-62C130,10 60,44 22,-6Z"
    eye = (glow(74, -14, 84, "#ff5fc0", .45) + shape(socket, "#fff3a6", "#ff84b7", 5)
           + clip(socket, oval(74, -14, 11, 34, NIGHT.shade), dot(68, -18, 4, "#fff")))
    gape = 8 * math.sin(2 * math.pi * phase)
    grin = shape(f"M-88,66 -56,84 -40,68 -18,90 0,72 18,90 40,68 56,84 88,66Q70,{124 + gape:.0f} "
                 f"34,124L18,110 0,{134 + gape:.0f} -18,110 -34,124Q-70,{124 + gape:.0f} -88,66Z",
                 "#ff84b7", "#ffc9e0", 3)
    return group(glow(0, 0, 316, "#8d6bf0", .8),
                 at(0, 0, shape(_outline(phase + .4, 200, 82), "#4a2f9c", opacity=.85), r=16),
                 cel(_outline(phase, 186, 72), NIGHT, 5, (-10, -12), stars,
                     radial("#3b2782", NIGHT.base, NIGHT.shade)),
                 at(0, -10, both(eye), grin))


def draw(sheet):
    add_frames(sheet, "Darkness/loom", square(320), cycle(darkness, 6), scale=1.05)
