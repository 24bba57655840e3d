"""Zadov, in the rig units of rig.py. He faces right; the top of his saddle is the line y = 0."""
import math

from lib.bendy import Ribbon, step, swell, wave, xy
from lib.rig import LINE, dim
from lib.kit import (GOLD, INK, ORANGE, VIOLET, at, box, cel, clip, dot, fade, oval, ramp, rounded,
                     shape, star, stroke)

SCALES = ramp("b6f57a 5fd35a 2fa55a 17503c")
BELLY = ramp("fffbe0 fff0b0 f2cc7c 8a5a2c")


def _spots(*spots):
    return "".join(oval(x, y, r, r * .75, SCALES.shade, opacity=.55) for x, y, r in spots)


def _fin(x, y, turn, size):
    fin = cel("M-20,10Q-20,-20 -6,-32Q-1,-35 3,-30Q18,-14 20,10Z", ORANGE, LINE / size, (-4, 0))
    return at(x, y, fin, r=turn, s=size)


def _limb(outline, toes, colour):
    """Open at the top, so that it grows out of the body."""
    claws = "".join(at(x, y, shape("M-2,-6Q11,-6 13,1Q9,7 -2,6Z", "#fff", colour.line, 3), r=turn)
                    for x, y, turn in toes)
    return (claws + cel(outline + "Z", colour, 0, (-5, -8), box(-60, -60, 120, 52, 0, colour.base))
            + stroke(outline, colour.line, LINE))


def _hind_leg(colour):
    return _limb("M-40,-24C-62,4 -52,38 -28,50C-36,62 -34,82 -16,82H20C42,82 42,54 18,50"
                 "C46,36 54,2 36,-24", ((32, 60, -14), (32, 73, 14)), colour)


def _foreleg(colour):
    return _limb("M-26,-14C-34,18 -24,50 2,60C24,68 54,64 56,44"
                 "C57,28 40,22 26,21C29,8 27,-4 22,-14",
                 ((51, 35, -24), (53, 48, 8), (45, 58, 44)), colour)


def _wing(lift, trail, skin, arm):
    """From the shoulder; lift is 1 at the top of the beat and -1 at the bottom."""
    wrist = -18 - 26 * (1 - abs(lift)), -128 * lift
    tips = [(x, y * lift + trail * drag) for x, y, drag in
            ((-206, -176, 60), (-204, -92, 40), (-156, -30, 18))] + [(-84, 6)]
    web = (f"M0,0L{xy(wrist)}"
           f"Q{xy(((wrist[0] + tips[0][0]) / 2, tips[0][1] - 26 * lift))} {xy(tips[0])}")
    leading_edge = web
    for before, tip in zip(tips, tips[1:]):
        hollow = [(a + b) * .39 + c * .22 for a, b, c in zip(before, tip, wrist)]
        web += f"Q{xy(hollow)} {xy(tip)}"
    fingers = "".join(f"M{xy(wrist)}L{xy(tip)}" for tip in tips[1:3])
    upper_arm = f"M0,0L{xy(wrist)}"
    bones = ((leading_edge, 11), (upper_arm, 22))
    shoulder = "M-26,20C-34,-26 30,-30 28,16"
    return (cel(web + "Z", skin, LINE, (6, -8), stroke(fingers, skin.shade, 6),
                fade(skin.base, GOLD.base))
            + at(*wrist, shape("M-8,0Q4,-26 22,-24Q12,-12 10,4Z", "#fff", arm.line, 3.5),
                 s=1 if lift > 0 else -1, sx=1)
            + "".join(stroke(path, arm.line, width + 2 * LINE) for path, width in bones)
            + shape(shoulder, arm.base, arm.line, LINE)
            + "".join(stroke(path, arm.base, width) for path, width in bones))


def head(mood="glad"):
    """Moods: glad, asleep, startled."""
    def horn(x, y, turn, colour):
        rings = stroke("M-20,-14Q-2,-12 12,-22M-26,-33Q-12,-30 -2,-40", colour.shade, 3)
        return at(x, y, cel("M-16,10C-16,-20 -26,-38 -36,-52Q-36,-58 -29,-56C0,-46 16,-22 18,6"
                            "Q2,20 -16,10Z", colour, LINE, (-5, 0), rings), r=turn)

    line = SCALES.line
    skull = ("M-78,0C-82,-58 -40,-86 4,-84C44,-82 66,-58 74,-34C84,-42 104,-42 114,-28"
             "C136,-4 132,42 96,60C60,80 -10,82 -46,62C-68,48 -77,26 -78,0Z")
    if mood == "asleep":
        eye = stroke("M-4,-18Q18,4 40,-18", line, 6.5)
        mouth = (shape("M44,37Q47,54 53,53T60,39Z", "#fff", line, 3)
                 + stroke("M22,28Q66,50 114,28", line, LINE))
    else:
        socket = "M-5,-20a23 28 0 1 1 46 0a23 28 0 1 1 -46 0Z"
        ball = at(22, -18, oval(0, 0, 16.5, 22, fade("#4a2118", "#f59e1b")),
                  oval(1, -2, 9, 13, "#2c1420"),
                  dot(-7, -6, 6.5, "#fff"), dot(7, 10, 3.2, "#fff"), s=.65
                  if mood == "startled" else 1)
        lid = ("" if mood == "startled" else shape("M-8,-52V-32Q18,-40 44,-32V-52Z", SCALES.shade,
                                                   line, 5))
        eye = shape(socket, "#fff") + clip(socket, ball, lid) + stroke(socket, line, 4.5)
        grin = "M22,26Q66,42 112,26C102,58 42,68 22,26Z"
        mouth = (shape(grin, "#a62c4b") + stroke(grin, line, LINE)
                 + clip(grin, oval(62, 62, 26, 15, "#ff8e9b"),
                        shape("M40,33Q42,48 49,47T57,35Z", "#fff")))
    return (horn(14, -70, 14, dim(BELLY)) + _fin(-72, -30, -66, 1) + _fin(-74, 14, -96, .85)
            + cel(skull, SCALES, LINE, (-4, -9), _spots((-48, -30, 9), (-56, -8, 6), (-34, -14, 5)),
                  rim=7)
            + horn(-30, -66, -8, BELLY) + mouth + eye + stroke("M15,30Q17,22 26,20", line, 4)
            + at(102, -14, oval(0, 0, 4.5, 7, line), r=-20) + oval(-14, 28, 19, 12, "#ffa08e")
            + stroke("M6,-60Q20,-68 34,-59", line, 4))


def _tail(headings):
    tail = Ribbon(headings, (62, 50, 36, 23, 13, 7), 250)
    fins = "".join(_fin(*point, -90 - angle, size) for point, angle, size in
                   zip(tail.edge(-.92)[2:5], headings[2:5], (.8, .68, .52)))
    leaf = cel("M0,14C-34,8 -34,-26 0,-54C34,-26 34,8 0,14Z", ORANGE, LINE, (-5, -3),
               stroke("M0,10V-26M0,-2 -11,-13M0,-2 11,-13", ORANGE.shade, 3.5))
    underside = stroke(tail.strand(1.1), BELLY.base, 34)
    return (fins + at(*step(tail.spine[-1], headings[-1], 6), leaf, r=180 - headings[-1])
            + cel(tail.outline(), SCALES, LINE, (0, 0), underside))


def _trunk():
    outline = ("M-132,14Q-110,6 -80,6H116C146,6 160,-14 166,-60L264,-40C272,30 260,104 206,146"
               "C146,196 -60,200 -136,138")
    belly = "M220,-40C224,34 200,92 140,112C60,136 -60,142 -150,116V220H300V-40Z"
    ribs = ("M216,22l54,10M200,62l56,26M170,98l40,44M120,118l18,60M66,128l8,62M12,132v62"
            "M-42,131l-6,60")
    inside = (cel(belly, BELLY, 0, (0, -14), stroke(ribs, BELLY.shade, 4))
              + oval(220, -18, 74, 40, SCALES.line, opacity=.18)
              + _spots((170, 44, 10), (188, 20, 7)))
    return (shape(outline + "Z", SCALES.base) + clip(outline + "Z", inside)
            + stroke(outline, SCALES.line, LINE))


def _saddle():
    cloth = ("M-84,6H136V44Q136,72 110,72Q92,86 68,74Q48,88 26,76Q4,88 -16,74Q-40,86 -58,72"
             "Q-84,72 -84,44Z")
    return (cel(cloth, VIOLET, LINE, (0, -6), stroke(cloth, GOLD.base, 18)
                + box(-84, 12, 220, 12, 0, INK, opacity=.25))
            + at(26, 44, cel(star(17, .55), GOLD, 3, (-1, -3)))
            + cel(rounded(-96, 0, 244, 18, 9), GOLD, LINE, (0, -5)))


def flying(phase, mood="glad"):
    """The saddle stays still, for whoever stands on it; everything else rides the beat."""
    def wing(lag, skin, arm):
        beat = swell(phase, lag) + .1
        lift = math.copysign(.42 + .52 * abs(beat), beat) * (1 if beat > 0 else .85)
        return _wing(lift, -.45 * wave(phase, lag), skin, arm)

    paddle = 7 * wave(phase, .2)
    tail = [-90 + bend + 3.5 * i * wave(phase, i * .09)
            for i, bend in enumerate((0, 4, -4, -24, -48, -66))]
    return (at(-70, 30, wing(.03, dim(ORANGE), dim(SCALES)), s=.92, r=16)
            + at(-40, 140, _hind_leg(dim(SCALES)), r=34 - paddle)
            + at(196, 116, _foreleg(dim(SCALES)), r=16 - paddle)
            + at(-120, 76, _tail(tail)) + _trunk() + at(-84, 128, _hind_leg(SCALES), r=34 + paddle)
            + at(126, 122, _foreleg(SCALES), r=16 + paddle) + _saddle()
            + at(-118, 52, wing(0, ORANGE, SCALES))
            + at(244, -80 + 5 * wave(phase, .1), head(mood), r=-4 + 2 * wave(phase, .25), s=1.1))


def resting(phase, mood="asleep"):
    """Lying down, with the ground at y = 186."""
    breath = wave(phase)
    tail = [-80, -66, -70, -92, -122 + 4 * breath, -150 + 9 * breath]
    chin = (262, 92, 8) if mood == "asleep" else (244, -70, -8)
    body = (at(-120, 76, _tail(tail)) + _trunk() + _saddle()
            + at(-118, 52, _wing(.56 + .03 * breath, .5, ORANGE, SCALES), s=.85))
    neck_cut = "M-600,-200H152V4Q200,4 250,60L300,200H-600Z"
    return (at(0, 186, at(0, -180, clip(neck_cut, body) if mood == "asleep" else body), s=1
               + .02 * breath, sx=1)
            + at(-70, 106, _hind_leg(SCALES)) + at(140, 124, _foreleg(SCALES), r=-4)
            + at(chin[0], chin[1] + 2 * breath, head(mood), r=chin[2], s=1.1))
