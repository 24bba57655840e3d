"""Farm and festival decoration, and the small creatures of field and river."""
from lib.kit import (BLUE, GOLD, PINK, RED, VIOLET, WOOD, at, both, cel, dot, ramp, ring, shape,
                     stroke, tube)
from lib.scenery.props import post
from lib.scenery.theme import Piece, soft

FEATHERS = ramp("ffffff f6f8ff ccd4ee 6a7098")


def _carp(c):
    body = "M0,-15Q50,-30 104,-8L136,-24Q128,0 136,22L104,8Q50,30 0,15Q-5,0 0,-15Z"
    scales = "".join(stroke(f"M{x},-15q9,5 0,10q9,5 0,10q9,5 0,10", c.light, 3)
                     for x in (44, 60, 76, 92))
    return (cel(body, soft(c), 2.4, (0, -6), scales) + stroke("M3,-13Q-2,0 3,13", "#fff", 5)
            + dot(21, -3, 8, "#fff") + dot(20, -3, 4, c.line))


def carp_streamers():
    """They swim into a wind that blows the way the clouds drift."""
    school = "".join(at(-10, y, at(0, 0, _carp(c), r=7), s=s, sx=-s)
                     for c, y, s in ((BLUE, -344, 1), (RED, -284, .88), (GOLD, -230, .74)))
    return Piece(post(0, -380, WOOD) + school + cel(ring(0, -388, 12), soft(GOLD), 2.4),
                 304, 406, sways=True)


def haystack(c):
    straw = stroke("M-30,-20q2,-26 10,-46M0,-14v-50M30,-20q-2,-26 -10,-46", c.shade, 3)
    cap = "M0,-128Q30,-104 56,-62L38,-68 28,-56 12,-66 0,-54 -12,-66 -28,-56 -38,-68 -56,-62" \
          "Q-30,-104 0,-128Z"
    return Piece(cel("M-58,6Q-62,-60 0,-110Q62,-60 58,6Z", soft(c), 2.4, (-10, 0), straw)
                 + cel("M0,-116 -14,-146H14Z", soft(c), 2.4) + cel(cap, soft(c), 2.4, (-8, -4))
                 + tube("M-9,-120H9", RED.base, soft(RED).line, 5, 2), 130, 152)


def butterflies():
    wing = "M0,0Q6,-24 22,-20Q28,-6 10,1Q22,8 14,17Q3,18 0,0Z"

    def one(c):
        return (both(cel(wing, soft(c), 2.2, (-2, -3)), dot(15, -12, 3, "#fff"))
                + stroke("M0,-8V10", c.line, 3.5))

    flight = ((GOLD, -44, -120, -20, .8), (PINK, 10, -176, 14, .95), (VIOLET, 52, -104, 26, .7))
    return Piece("".join(at(x, y, one(c), r=r, s=s) for c, x, y, r, s in flight), 156, 206,
                 sways=True)


def egret():
    c = FEATHERS
    legs = stroke("M2,4V-56M10,-56L26,-36 6,-28", WOOD.shade, 4)
    neck = tube("M-16,-80Q-40,-92 -24,-114T-26,-144", c.base, c.line, 11, 2.2)
    body = cel("M-26,-78Q-8,-104 22,-82Q40,-66 52,-46Q-20,-44 -26,-78Z", c, 2.2, (-2, -7),
               stroke("M-6,-78Q8,-60 32,-58", c.shade, 3))
    return Piece(legs + neck + body + shape("M-36,-152 -66,-142 -36,-140Z", GOLD.base, GOLD.line, 2)
                 + cel(ring(-28, -147, 12, 10), c, 2.2) + dot(-31, -149, 2.4, c.line), 140, 164)
