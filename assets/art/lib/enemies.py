"""The enemies of the levels, at 128 pixels a unit. Each takes a phase from 0 to 1.

Those on the ground face left with the origin at their feet; flyers face right from their middle.
"""
import math

from lib.bendy import Ribbon, flowing, limb, step, swell, wave
from lib.kit import (CREAM, GOLD, GREEN, INK, NAVY, ORANGE, PINK, RED, TEAL, at, box, cel,
                     clip, dot, fade, glow, mix, oval, ramp, ring, rounded, scallop, shape, star,
                     stroke, tube)

PLUM = ramp("dcb8ff a871f2 7c49d1 35204f")
HUSK = ramp("ff9a86 f2484e c02450 56142f")
NUT = ramp("d98a55 9c4f33 6e3028 3c1420")
THORN = ramp("ffffff fff1c9 f0b070 56142f")
GRANITE = ramp("d9d6e8 a5a1c2 77729c 2f2a4d")
CRYSTAL = ramp("ffd6f6 f060c8 b22fa6 4a1458")
FEATHER = ramp("ffc2e2 f76fb4 cf4496 5e1a55")
SOOT = ramp("7d74b8 4d4482 352d61 1a1436")
LIME = ramp("f4ffa8 c2f53a 6cc42a 24501c")
LANTERN = ramp("ffc47a ff8433 e0502a 6b2018")
SHOE = ramp("a3a9f0 6a70c4 454596 1e1a48")


def _glare(x, y, size, rim=INK):
    return at(x, y, oval(0, 0, 9, 11, "#fff", rim, 2.2), oval(-2.5, 1.5, 5, 7, INK),
              dot(-4, -1.5, 2.2, "#fff"), s=size)


def _marching_legs(phase, hip, stride, colour):
    def leg(lag, x, tone):
        lift = max(0, -wave(phase, lag))
        ankle = x - stride * swell(phase, lag), -9 - 11 * lift
        shoe = cel("M-17,8Q-20,-7 -4,-6Q10,-8 10,8Z", tone, 3, (0, -4), rim=2)
        return (stroke(limb((x, hip), ankle, -hip - 4, -1)[0], INK, 6.5)
                + at(*ankle, shoe, r=24 * lift * swell(phase, lag) + 10 * lift))

    return leg(.5, -12, colour._replace(base=colour.shade)) + leg(0, 18, colour)


def walker(phase, boss=False):
    """A pompous alarm clock whose hands are his moustache. The boss has a tray for a hat."""
    rattle = 5 * wave(phase * 2)
    bell = (cel("M-17,-39C-17,-60 17,-60 17,-39Z", GOLD, 3.2, (-4, 0), rim=3)
            + dot(0, -57, 3.6, GOLD.base, GOLD.line, 2.4))
    wings = "M0,0C-2,-20 16,-20 14,-8Q13,-3 8,0Q13,3 14,8C16,20 -2,20 0,0Z"
    winder = (tube("M30,4H47", GOLD.shade, GOLD.line, 4, 2.4)
              + at(46, 4, cel(wings, GOLD, 2.8, (-2, -2)), s=.5 + .5 * abs(swell(phase)), sx=1))
    ticks = "".join(at(-5, 0, stroke("M0,-26V-23", PLUM.shade, 2.2), r=angle)
                    for angle in range(0, 360, 30))
    hand = shape("M0,0 10,-1 13,-5 24,0 13,5 10,2Z", INK, INK, 1.6)
    moustache = at(-6, 10, at(0, 0, hand, r=8 + rattle), at(0, 0, hand, r=-8 - rattle, sx=-1),
                   dot(0, 0, 4, RED.base, RED.line, 1.8))
    face = (_glare(-16, -5, .85) + _glare(4, -5, .85) + moustache
            + stroke("M-26,-17 -11,-12M-1,-12 14,-17", INK, 4.2)
            + stroke("M-11,21Q-6,17 -1,21", INK, 2.4))
    if boss:
        face += dot(4, -4, 11, "#d8f7ff", GOLD.shade, 2.2, fill_opacity=.3)
        face += stroke("M15,-2Q24,12 18,22", GOLD.shade, 1.4)
    body = (winder + at(0, 0, bell, r=-44 + rattle) + at(0, 0, bell, r=44 + rattle)
            + cel(ring(0, 0, 39), RED if boss else PLUM, 3.6, (-5, -4), rim=4)
            + cel(ring(-5, 0, 29), CREAM._replace(line=INK), 2.8, (3, 4)) + ticks + face)
    bob = 2.5 * swell(phase * 2)
    tray = (tube(f"M0,{-92 + bob:.1f}V-104", GOLD.base, GOLD.line, 9, 2.6)
            + cel(rounded(-44, -109, 88, 9, 4), GOLD, 2.6, (0, -3), rim=2)) if boss else ""
    return (_marching_legs(phase, -28, 9, SHOE) + tray
            + at(0, -57 + bob, body, r=-3 + 5 * wave(phase)))


def spikey(phase):
    """A furious chestnut with an underbite, stamping along inside his burr."""
    def thorns(angles, reach, colour):
        return "".join(
            at(0, 0, cel(f"M-9,-30Q-5,-46 3,{-reach - 3 * wave(phase * 2, angle / 200):.1f}"
                         "Q5,-44 10,-30Z", colour, 3, (-4, 0)), r=angle) for angle in angles)

    opening = ("M-38,2 -30,-8 -27,-20 -16,-17 -7,-27 2,-18 14,-20 16,-8 25,0 18,9 20,21"
               "C6,38 -34,36 -38,2Z")
    jaw = "M-27,15Q-12,7 5,15Q6,24 -10,24T-27,15Z"
    nut = cel(opening, NUT, 3, (2, 5), shape("M-50,6Q-10,-2 40,8V50H-50Z", "#f7d9a0")
              + stroke("M-50,6Q-10,-2 40,8", NUT.shade, 2))
    face = (_glare(-21, -3, .78) + _glare(0, -3, .98)
            + stroke("M-30,-14 -15,-8M-7,-9 11,-17", NUT.line, 5)
            + shape(jaw, "#7a1535", NUT.line, 2.4)
            + shape("M-24,21 -22,8 -15,22ZM-5,22 0,7 4,20Z", "#fff", NUT.line, 1.8))
    plaster = at(24, -17, box(-9, -3.5, 18, 7, 2, "#ffe9d8", HUSK.line, 1.6),
                 box(-3.5, -9, 7, 18, 2, "#ffe9d8", HUSK.line, 1.6), r=32)
    body = (thorns(range(-75, 130, 34), 55, THORN._replace(base=THORN.shade))
            + thorns(range(-92, 120, 34), 61, THORN)
            + cel(scallop(0, 0, 38, 35, 14, .7), HUSK, 3.4, (-5, -4), rim=4) + nut + face + plaster)
    squash = 1 - .04 * swell(phase * 2)
    return (_marching_legs(phase, -28, 8, GOLD)
            + at(0, -20, at(0, -33, body), r=-5 + 4 * wave(phase), s=squash, sx=2 - squash))


ROCKEYE_SOCKET = ring(-3, -44, 26, 22)


def rockeye_rock():
    """A boulder crowned with crystals, with an empty eye socket for `rockeye_eye` to fill."""
    def crystal(x, y, turn, size):
        return at(x, y, cel("M-9,6 -10,-17 0,-34 10,-17 9,6Z", CRYSTAL, 3 / size, (-9, 0),
                            stroke("M-5,-16 -1,-25", CRYSTAL.light, 3)), r=turn, s=size)

    rock = "M-40,-1 -48,-22 -44,-54 -26,-76 6,-82 32,-72 47,-48 48,-18 40,-1Z"
    marks = (shape("M-48,-22 -34,-14 -30,0H-50ZM32,-72 28,-58 38,-40 50,-44Z", GRANITE.shade)
             + stroke("M48,-26l-10,4 -3,9M-44,-52l8,2 2,6", GRANITE.line, 2.2)
             + cel(scallop(34, 2, 20, 13, 8), GREEN, 2.2, (-1, -3))
             + cel(scallop(-40, 3, 12, 9, 7), GREEN, 2.2, (-1, -3)))
    return (crystal(-30, -64, -42, .8) + crystal(33, -62, 46, .85) + crystal(-14, -73, -16, .95)
            + crystal(18, -72, 22, .8) + crystal(2, -75, 3, 1.1)
            + cel(rock, GRANITE, 3.6, (-6, -5), marks, rim=5) + shape(ROCKEYE_SOCKET, "#fffdf2")
            + stroke("M-17,-11l7,-4 7,4 7,-4 7,4", GRANITE.line, 2.8))


def rockeye_eye(gaze=0.0, lid=.25):
    """What fills the socket: gaze runs from -1 to 1 and the lid from 0 (open) to 1."""
    edge = -68 + 47 * lid
    ball = at(-3 + 10 * gaze, -42, dot(0, 0, 14.5, fade(RED.shade, GOLD.base), RED.line, 2),
              oval(0, 0, 4.6, 10, INK), dot(-6, -4, 3.8, "#fff"))
    eyelid = shape(f"M-34,-72V{edge - 3:.1f}Q-3,{edge + 9:.1f} 28,{edge - 3:.1f}V-72Z",
                   GRANITE.shade, GRANITE.line, 3.4)
    return clip(ROCKEYE_SOCKET, ball, eyelid) + stroke(ROCKEYE_SOCKET, GRANITE.line, 3.4)


def rockeye(gaze=0.0, lid=.25):
    """The whole of it, in one picture."""
    return rockeye_rock() + rockeye_eye(gaze, lid)


def bird(phase, dizzy=False, boss=False):
    """A mail pilot of a bird, in goggles."""
    colour = ramp("fff0b8 ffc247 f08a2a 74301c") if boss else FEATHER

    def wing(tone, lag):
        beat = swell(phase, lag)
        feathers = ("M-8,4C-16,-20 -6,-46 -40,-58Q-48,-48 -40,-40Q-52,-32 -41,-22Q-50,-10 -35,-6"
                    "Q-30,10 -8,4Z")
        lift = math.copysign(max(.3, abs(beat)), beat) * (1 if beat > 0 else .8)
        return at(0, 0, cel(feathers, tone, 3.6, (2, -5), stroke("M-40,-40 -26,-30M-41,-22 -26,-16",
                                                                  tone.shade, 2.4)), s=lift, sx=1.1)

    plume = "M0,0Q-20,-13 -40,-2Q-22,12 0,0Z"
    tail = "".join(at(-32, 0, cel(plume, tone, 3.2, (0, -3)), r=turn + 7 * wave(phase))
                   for turn, tone in ((-24, TEAL), (26, TEAL), (2, colour)))
    trunk = ("M44,-8C44,-34 8,-36 2,-16C-10,-12 -28,-12 -42,-12C-42,18 -22,30 0,30"
             "C26,30 44,14 44,-8Z")
    pupil = (at(0, 0, stroke("M0,0q3,-1 2,-3t-5,0t0,7t9,-2", INK, 1.8), r=360 * phase) if dizzy
             else oval(2, 1, 3.8, 5.2, INK) + dot(1, -1, 1.6, "#fff")
             + shape("M-8,-4Q0,-11 8,-2Z", colour.shade, colour.line, 1.6))
    goggle = at(25, -10, stroke("M-8,-1 -21,-3", NAVY.base, 7),
                dot(0, 0, 13, GOLD.base, GOLD.line, 2.6),
                dot(0, 0, 8.8, "#e2f8ff", colour.line, 1.6), pupil)
    crest = "".join(at(24, -27, cel(plume, TEAL, 5, (0, -3)), r=turn + 6 * wave(phase), s=.5)
                    for turn in (58, 24))
    beak = (at(40, -2, cel("M0,-3 22,1Q12,9 0,6Z", ORANGE, 2.8, (0, -3)), r=24 if dizzy else 0)
            + cel("M40,-15Q58,-13 68,0Q54,2 40,0Z", GOLD, 3, (0, -4)))
    body = (at(14, -8, wing(colour._replace(base=colour.shade), .04), s=.85) + tail + crest
            + tube("M-4,27l-9,8M-15,24l-10,7", ORANGE.base, INK, 3, 2.2) + beak
            + cel(trunk, colour, 3.6, (-3, -6), oval(18, 24, 28, 18, "#fff6f4"), rim=4) + goggle
            + at(8, 4, wing(colour._replace(base=mix(colour.light, colour.base, .3),
                                            shade=colour.base), 0)))
    stars = "".join(at(22 + 26 * swell(phase / 3, i / 3), -46 + 7 * wave(phase / 3, i / 3),
                       shape(star(7), GOLD.base, GOLD.line, 2)) for i in range(3)) if dizzy else ""
    return at(0, 2.5 * swell(phase), body, r=9 * wave(phase) if dizzy else 0) + stars


def punky(phase, diving=False):
    """A bat with a mohawk too sharp to land on."""
    def wing(side):
        web = "M0,-6Q14,-36 48,-34Q40,-22 46,-8Q34,-12 30,4Q20,-4 12,12Z"
        beat = -38 + 4 * wave(phase * 2) if diving else 10 - 38 * swell(phase)
        return at(side * 24, 2, at(0, 0, cel(web, PINK._replace(line=SOOT.line), 3.2, (2, -4),
                                             stroke("M18,-24 46,-8M18,-24 30,4", PINK.shade, 2.2)),
                                   tube("M0,-4Q14,-36 48,-34", SOOT.base, SOOT.line, 3, 2.2),
                                   r=beat),
                  sx=side * (1 if side < 0 else .8))

    spikes = "".join(at(0, 0, cel(f"M-9,-24Q-9,-44 -5,{-reach}Q5,-44 9,-24Z", LIME, 3, (-4, 0)),
                        r=turn + 3 * wave(phase))
                     for turn, reach in ((-48, 52), (-24, 60), (26, 56), (1, 64)))
    ear = (cel("M-30,-10Q-42,-26 -38,-38Q-22,-34 -14,-24Z", SOOT, 3, (2, -2))
           + dot(-38, -21, 4, "none", GOLD.base, 2.2))
    shades = "M-12,-15 11,-9 36,-16Q36,4 22,3Q14,2 13,-5H9Q8,4 -1,3Q-12,2 -12,-15Z"
    grin = "M-4,9Q12,14 28,8Q24,24 11,23Q0,22 -4,9Z"
    face = (shape(shades, fade("#ff4d6d", GOLD.base), SOOT.line, 2.8)
            + stroke("M-5,-3l5,-6M21,-2l6,-7", "#fff", 2.2) + shape(grin, "#8c1c48", SOOT.line, 2.4)
            + clip(grin, oval(12, 24, 8, 6, "#ff8e9b"))
            + shape("M0,11 4,19 8,12ZM17,12 21,18 24,10Z", "#fff"))
    collar = (stroke("M-30,14Q-8,42 24,29", RED.base, 8)
              + "".join(dot(x, y, 2.4, "#fff") for x, y in ((-24, 20), (-13, 27), (0, 30))))
    body = (wing(1) + spikes + tube("M-10,28l-4,9M8,30l-2,9", SOOT.light, SOOT.line, 4, 2.4) + ear
            + cel(ring(0, 0, 33, 31), SOOT, 3.4, (-4, -4), collar, rim=4) + face + wing(-1))
    return at(0, 3 * swell(phase) * (not diving), body, r=32 if diving else 4)


def plant(phase, puff=0.0):
    """A fiery gourd under a springy leaf. Puff is 1 with its cheeks full and -1 as it spits."""
    sway = wave(phase)
    leaf = cel("M0,0Q22,-30 56,-18Q46,4 0,0Z", GREEN, 3, (0, -4),
               stroke("M4,-2Q26,-16 45,-16", GREEN.shade, 2.2))
    gourd = "M0,-42C34,-52 50,-22 48,4C46,36 24,46 0,42C-24,46 -46,36 -48,4C-50,-22 -34,-52 0,-42Z"
    ribs = stroke("M10,-42Q30,0 12,44M28,-40Q48,-2 30,38M-14,-42Q-22,-36 -26,-28", LANTERN.shade,
                  2.8)
    jaws = ("M-34,-9 -25,-2 -18,-11 -9,-2 -1,-11 7,-2 17,-9Q14,12 3,16L-3,9 -10,18 -18,9 -23,15"
            "Q-33,8 -34,-9Z")
    mouth = at(-8, 10, shape(jaws, fade("#fffbe0", GOLD.base, "#ff9f3d"), LANTERN.line, 3),
               s=1 - .6 * puff, sx=1 - .2 * puff)
    eyes = (stroke("M-34,-24l10,6 -10,3M3,-25l-12,7 12,4", LANTERN.line, 3.6) if puff > .5 else
            _glare(-27, -18, .78) + _glare(-4, -18, .92)
            + stroke("M-36,-30 -20,-24M-11,-25 7,-31", LANTERN.line, 4.4))
    head = (cel(gourd, LANTERN, 3.6, (-5, -5), ribs, rim=4) + mouth + eyes
            + glow(20, 0, 13 + 6 * puff, "#ff2d55", .7))
    pad = "M-50,2C-46,-16 46,-16 50,2Q42,10 32,5Q22,13 11,7Q0,14 -11,7Q-22,13 -32,5Q-42,10 -50,2Z"
    spring = tube("M0,-90l10,-5 -20,-6 20,-6 -10,-6", GREEN.light, GREEN.line, 3, 2.2)
    spots = "".join(oval(x, y, r, r / 2, "#f4ffd8")
                    for x, y, r in ((-26, -3, 6), (0, -5, 8), (27, -2, 5)))
    breath = 1 + .025 * sway + .05 * puff
    return (at(2, -8, leaf, r=-22 + 3 * sway) + at(-2, -8, leaf, r=22 - 3 * sway, sx=-1) + spring
            + at(3 * puff, -4, at(0, -46, head), s=breath, sx=1 + .06 * puff)
            + at(0, -3, leaf, r=4, s=.8) + at(0, -3, leaf, r=-4, s=.8, sx=-.8)
            + at(0, -120 + 1.5 * wave(phase, .2), cel(pad, GREEN, 3.4, (0, -5), spots, rim=3)))


def fireball(phase):
    def flame(size, colour, line=None):
        tongues = "".join(
            at(0, y * size, shape(Ribbon(flowing(90 - y * 2, 90 + y, phase + y / 25, 46, 5),
                                         [width * size for width in (12, 11, 8, 4, 0)],
                                         length * size).outline(), colour, line, 6))
            for y, length in ((-8, 42), (8, 38), (0, 58)))
        return tongues + dot(0, 0, 20 * size, colour, line, 6)

    return (glow(4, 0, 40, GOLD.base, .6) + flame(1, RED.shade, "#9c1c3c") + flame(1, "#ff5a3c")
            + at(-2, 0, flame(.74, GOLD.base)) + at(-4, 0, flame(.42, "#fffbe0")))


def explosion(age):
    def lobes(radius, size, colour):
        points = (step((0, 0), angle + 20 * age, radius) for angle in range(0, 360, 45))
        return "".join(dot(x, y, size * (1 - .25 * (i % 2)), colour)
                       for i, (x, y) in enumerate(points))

    radius, size = 12 + 34 * math.sqrt(age), 19 * (1 - age) + 2
    flash = shape(star(46 * (1 - age), .5, 8), "#fffbe0") if age < .5 else ""
    return (lobes(radius, size + 2.5, "#c22f45") + lobes(radius, size, "#ff7a3c")
            + lobes(radius - 3, size * .62, GOLD.base) + flash)
