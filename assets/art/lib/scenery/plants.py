"""Trees and other growing decoration."""
import random

from lib.kit import (GOLD, at, both, cel, clip, dot, oval, ramp, ring, scallop, shape, sparkle,
                     stroke, sym, tube)
from lib.scenery.theme import Piece, soft

LEAF = ramp("c4f3a0 6fd070 3fae74 27805e")
BLOSSOM = ramp("fff0f7 ffc4dc f2a0c8 c86aa0")
MAPLE = ramp("ffd08a ff8f52 e05a4a a83a4a")
DEEP_LEAF = ramp("8fe0a0 3fae78 25805f 17564c")
BARK = ramp("d6ae94 b0836c 86594f 5a3838")


def clump(x, y, r, c):
    lobes = max(8, round(r / 6.5))
    glint = stroke(f"M{x - r * .5},{y - r * .2}q{r * .12},{-r * .26} {r * .42},{-r * .28}",
                   c.light, r * .13)
    return cel(scallop(x, y, r, r * .8, lobes), soft(c), 2.2, (-r * .1, -r * .24), glint)


def _berries(colour, spots):
    return "".join(dot(x, y, 7, colour) + dot(x - 2, y - 2, 2.2, "#fff") for x, y in spots)


def tree(c, bark=BARK, fruit=None):
    trunk = ("M-30,6Q-10,-30 -14,-100L-62,-165 -46,-174 -6,-128 -4,-210H12L12,-136 48,-182 62,-170 "
             "16,-96Q12,-30 32,6Z")
    grain = stroke("M-3,-20q3,-24 0,-44M6,-72v-18", bark.shade, 3)
    crown = ((0, -292, 68), (-70, -250, 56), (72, -252, 56), (-84, -196, 50), (86, -198, 48),
             (0, -222, 58))
    spots = ((-90, -200), (-52, -262), (16, -310), (-8, -226), (66, -258), (96, -192), (34, -204))
    return Piece(cel(trunk, soft(bark), 2.4, (-8, 0), grain)
                 + "".join(clump(*spot, c) for spot in crown)
                 + (_berries(fruit, spots) if fruit else ""), 310, 366, sways=True)


def giant_tree(c, bark=BARK):
    trunk = sym("M0,-640 L44,-640 Q34,-300 50,-110 Q58,-30 104,6 L0,6")
    grain = stroke("M-20,-40q8,-80 2,-150M14,-200q-6,-90 2,-170M-16,-330v-120M30,-20q-12,-40 -12,"
                   "-90", bark.shade, 5)
    hollow = oval(-6, -260, 17, 26, bark.line, bark.light, 4)
    limb = tube("M30,-420Q90,-430 120,-490M-30,-480Q-90,-490 -116,-540", bark.base,
                soft(bark).line, 20, 2.4)
    crown = ((0, -700, 96), (-120, -650, 78), (124, -640, 80), (-134, -562, 60), (136, -512, 54),
             (0, -608, 74))
    return Piece(limb + cel(trunk, soft(bark), 2.4, (-18, 0), grain + hollow)
                 + "".join(clump(*spot, c) for spot in crown), 450, 800)


def pine(c, bark=BARK, snow=None):
    art = cel("M-14,6 -9,-70H9L14,6Z", soft(bark), 2.4, (-6, 0))
    tier = "M0,-120Q30,-50 88,-8Q66,10 44,-2Q22,16 0,2Q-22,16 -44,-2Q-66,10 -88,-8Q-30,-50 0,-120Z"
    cap = shape("M-70,-130V-40Q-40,-24 -26,-44Q-8,-22 8,-46Q30,-30 60,-50V-130Z", snow) if snow \
        else stroke("M-18,-60Q-32,-38 -52,-22", c.light, 5)
    for y, s in ((-52, 1), (-124, .8), (-192, .62), (-246, .46)):
        art += at(0, y, cel(tier, soft(c), 2.2 / s, (-16, -7), cap), s=s)
    return Piece(art, 190, 310, sways=True)


def _frond(c):
    d = "M0,0Q60,-56 132,10L108,0 104,12 84,-6 76,8 58,-10 48,4 32,-8 22,4Z"
    return cel(d, soft(c), 2.2, (0, -6), stroke("M8,-5Q60,-40 116,-2", c.light, 3))


def palm(c, bark=BARK):
    rings = "".join(stroke(f"M-40,{y}q40,14 90,0", bark.shade, 4) for y in range(-280, 0, 26))
    trunk = cel("M-30,6Q-26,-170 10,-290H28Q0,-160 8,6Z", soft(bark), 2.4, (-6, 0), rings)
    fronds = both(*(at(0, 0, _frond(c), r=a, s=s) for a, s in ((-52, .8), (-14, 1), (26, .9))))
    nuts = "".join(cel(ring(x, y, 11), soft(bark), 2.2) for x, y in ((-10, 12), (11, 14)))
    return Piece(trunk + at(18, -290, fronds, nuts), 320, 390, sways=True)


def willow(c, bark=BARK):
    trunk = cel("M-26,6Q0,-90 -16,-280H14Q24,-90 26,6Z", soft(bark), 2.4, (-8, 0))
    rng = random.Random(3)
    strands = ""
    for x in (-116, 116, -90, 90, -62, 62, -34, 34):
        d = f"M{x * .4},-290Q{x * 1.1},-270 {x},{rng.randint(-150, -110) + abs(x) * .4}"
        strands += tube(d, c.base if x < 40 else c.shade, soft(c).line, 20, 2.2) + stroke(
            d, c.light, 4, stroke_dasharray="8 20")
    return Piece(trunk + strands + clump(-42, -280, 50, c) + clump(44, -282, 50, c)
                 + clump(0, -306, 52, c), 280, 366, sways=True)


def bare_tree(bark):
    limbs = (("M0,0Q-12,-80 4,-150", 26), ("M2,-130Q-40,-160 -62,-220", 13),
             ("M4,-148Q26,-200 14,-268", 14), ("M0,-96Q56,-120 84,-180", 12),
             ("M-44,-184 -90,-196M18,-212 52,-244M62,-144 100,-146M16,-236 -14,-266", 7))
    art = "".join(stroke(d, soft(bark).line, w + 5) for d, w in limbs)
    art += "".join(stroke(d, bark.base, w) for d, w in limbs)
    return Piece(art + stroke("M-7,-8Q-16,-80 -4,-130", bark.light, 4), 220, 284)


def bush(c, blooms=None):
    art = clump(-42, -22, 34, c) + clump(44, -20, 32, c) + clump(0, -36, 44, c)
    if blooms:
        art += "".join(shape(scallop(x, y, 6, 6, 5, .5), blooms) + dot(x, y, 2.6, GOLD.base)
                       for x, y in ((-52, -26), (-16, -52), (16, -28), (22, -58), (56, -24)))
    return Piece(art, 176, 84)


def tall_flowers(c, leaf=LEAF, heart=GOLD):
    art = ""
    for x, y, r in ((-42, -84, 19), (40, -100, 21), (-2, -134, 25)):
        blade = cel("M0,0Q10,-26 34,-24Q28,0 0,0Z", soft(leaf), 2.2)
        art += (tube(f"M{x * .5},4Q{x},{y / 2} {x},{y}", leaf.base, soft(leaf).line, 4, 2)
                + at(x * .75, y * .25, blade, sx=-1 if x < -9 else 1)
                + cel(scallop(x, y, r, r, 8, .5), soft(c), 2.2)
                + cel(ring(x, y, r * .48), soft(heart), 2))
    return Piece(art, 150, 174, sways=True)


def reeds(c, head=BARK):
    art = ""
    for x, y in ((-30, -104), (4, -140), (32, -112)):
        art += (tube(f"M{x * .4},4Q{x * .6},{y / 2} {x},{y - 14}", c.base, soft(c).line, 2, 1.8)
                + tube(f"M{x * .95},{y + 26}L{x},{y}", head.base, soft(head).line, 10, 2))
    blades = both(cel("M2,4Q14,-60 50,-80Q26,-44 18,4Z", soft(c), 2.2, (-3, 0)))
    return Piece(art + blades, 110, 162, sways=True)


def fern(c):
    fan = both(*(at(0, 0, _frond(c), r=a, s=s) for a, s in ((-68, .85), (-42, .8), (-14, .66))))
    return Piece(fan, 190, 118, sways=True)


def broad_leaves(c):
    veins = stroke("M0,-20V-140M0,-60 -24,-84M0,-60 24,-84M0,-92 -18,-112M0,-92 18,-112", c.light,
                   3)
    leaf = stroke("M0,0V-50", c.shade, 6) + cel(sym("M0,-40 C50,-36 44,-110 0,-160"), soft(c), 2.2,
                                                (-8, 0), veins)
    return Piece("".join(at(0, 4, leaf, r=a, s=s) for a, s in
                         ((-54, .72), (52, .76), (-24, .95), (16, 1))), 220, 166, sways=True)


def bamboo(c):
    art = ""
    spray = "".join(at(0, 0, shape("M0,0Q22,-12 50,0Q22,8 0,0Z", c.base, soft(c).line, 2), r=a)
                    for a in (-40, -6, 26))
    for x, height, lean in ((-24, 300, -4), (26, 340, 4), (0, 400, 0)):
        joints = "".join(stroke(f"M-9,{y}h18", soft(c).line, 4) for y in range(-50, -height, -62))
        art += at(x, 0, tube(f"M0,0V{-height}", c.base, soft(c).line, 13, 2.2),
                  stroke(f"M-3,0V{-height}", c.light, 3), joints, at(0, 10 - height, spray),
                  at(0, 90 - height, spray, sx=-1), r=lean)
    return Piece(art, 220, 430, sways=True)


def mushroom(c, light=None):
    stalk = soft(ramp("ffffff fff1dc e2c6b4 8a5a5a"))
    spots = "".join(oval(x, y, r, r * .75, c.light) for x, y, r in
                    ((-32, -112, 12), (8, -132, 10), (34, -104, 9), (-4, -100, 6)))
    one = (cel("M-20,6Q-10,-40 -14,-90H14Q10,-40 22,6Z", stalk, 2.4, (-7, 0))
           + cel("M-66,-88Q-60,-150 0,-150T66,-88Q0,-68 -66,-88Z", soft(c), 2.4, (-6, -9), spots))
    return Piece(at(-14, 0, one) + at(48, 2, one, s=.46, r=10), 184, 156,
                 light=light and (-14, -110, 130, light))


def cactus(c):
    line = soft(c).line
    arms = tube("M0,-70H-32Q-44,-70 -44,-84V-120M0,-96H32Q44,-96 44,-110V-146", c.base, line, 22, 2)
    body = cel("M-20,6V-170Q-20,-192 0,-192T20,-170V6Z", soft(c), 2.2, (-7, 0),
               stroke("M-8,-10V-170", c.light, 3, stroke_dasharray="10 12"))
    return Piece(arms + body + shape(scallop(6, -194, 8, 7, 5, .5), "#ff9cc4"), 124, 210)


def lotus(c, leaf=LEAF):
    petal = cel(sym("M0,0 C22,-10 18,-40 0,-56"), soft(c), 2.2, (-5, 0))
    bloom = both(at(0, 0, petal, r=66, s=.85), at(0, 0, petal, r=33)) + petal
    return Piece(cel(ring(0, -2, 62, 9), soft(leaf), 2.2) + at(0, -6, bloom), 136, 70,
                 light=(0, -30, 80, "#fff"))


def thorns(c, bloom):
    d = "M-70,4C-90,-70 -10,-110 0,-56C4,-24 -40,-30 -30,-60M60,4C90,-60 50,-130 10,-120"
    roses = "".join(cel(scallop(x, y, 12, 12, 6), soft(bloom), 2)
                    + stroke(f"M{x - 4},{y}q4,-8 8,0q-2,6 -6,4", bloom.shade, 2.4)
                    for x, y in ((-62, -56), (10, -120), (70, -52)))
    thicket = clump(-54, -16, 32, c) + clump(54, -16, 32, c) + clump(0, -14, 34, c)
    return Piece(stroke(d, soft(c).line, 18, stroke_dasharray="2 20", stroke_linecap="butt")
                 + tube(d, c.base, soft(c).line, 6, 2) + thicket + roses, 190, 142)


def rose_bush(c, bloom):
    def rose(x, y, r):
        return at(x, y, cel(scallop(0, 0, 12, 12, 6), soft(bloom), 2),
                  stroke("M-6,1q5,-11 11,-1q-2,8 -8,5q-2,-4 3,-5", bloom.shade, 2.2), s=r / 12)

    clumps = ((-8, -94, 42), (-50, -56, 40), (46, -62, 44), (-48, -22, 40), (50, -22, 40),
              (0, -36, 48))
    roses = ((-14, -108, 14), (22, -84, 11), (-58, -64, 13), (60, -66, 14), (-14, -56, 15),
             (30, -34, 13), (-52, -20, 11), (70, -18, 9))
    return Piece("".join(clump(*spot, c) for spot in clumps)
                 + "".join(rose(*spot) for spot in roses), 190, 142)


def creepers(c):
    """A curtain of leaves for ceilings and the undersides of ledges."""
    leaf = shape("M0,0Q16,-8 22,10Q6,16 0,0Z", c.base, soft(c).line, 2)
    art = ""
    for x, length in ((-44, 130), (0, 220), (42, 170)):
        art += stroke(f"M{x},-6v{length}", soft(c).line, 4) + "".join(
            at(x, y, leaf, sx=(-1) ** (y // 22)) for y in range(10, length, 22))
    return Piece(art, 140, 236, sways=True, hangs=True)


def stump(bark=BARK, c=LEAF):
    body = "M-52,6Q-34,-10 -36,-58H36Q34,-10 54,6Z"
    return Piece(cel(body, soft(bark), 2.4, (-9, 0),
                     stroke("M-18,-4v-34M10,-12v-30", bark.shade, 4))
                 + oval(0, -58, 36, 11, "#f3d6a8", soft(bark).line, 2.4)
                 + oval(0, -58, 18, 5, "none", bark.base, 2) + clump(-40, -4, 15, c), 124, 74)


def fireflies(colour):
    spots = ((-70, -60), (-26, -130), (20, -44), (48, -160), (78, -96))
    return Piece(clip("M-99,0V-199H99V0Z", *(dot(x, y, 11, colour, opacity=.3)
                                             + sparkle(x, y, 8, colour) for x, y in spots)),
                 190, 180, sways=True, light=(0, -100, 110, colour))
