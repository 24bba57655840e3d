"""A portrait's character at full length, facing us, about the middle of her head."""
from collections import namedtuple

from lib.bendy import limb
from lib.kit import GOLD, at, box, cel, rounded, stroke, sym, tube
from lib.portrait.bust import hand, head_layers
from lib.portrait.clothes import draw_top
from lib.portrait.palette import CLOTH

TORSO = sym("M0,59 L12,58 C26,61 38,62 41,76 C40,96 35,116 35,136 L0,136")
HEM = sym("M0,130 L35,130 Q48,146 54,166 Q28,178 0,176")
BOOT = "M-13,-14H13V0C26,0 31,8 30,16Q30,20 25,20H-10Q-14,20 -14,15Z"
ARM, LEG = 76, 77

# A hand is (x, y, gesture) and a foot (x, y, tilt); the left of the picture comes first.
Stance = namedtuple("Stance", "hands feet lean nod turn")


def arm(girl, side, x, y, gesture, held=""):
    path, angle = limb((side * 32, 76), (x, y), ARM, side if y > 100 else -side)
    cloth = CLOTH["white"] if girl.top.endswith("sleeves") else girl.cloth
    cuff = cel(rounded(-12, 6, 24, 9, 4), girl.trim, 2.4, (0, -2))
    # The outline stops short of the shoulder, so that the sleeve grows out of the body.
    sleeve = (stroke(path, cloth.line, 24, stroke_linecap="butt", stroke_dasharray="0 4 200")
              + stroke(path, cloth.shade, 18.4) + at(-1, -2, stroke(path, cloth.base, 14)))
    return (sleeve + at(x, y, held)
            + at(x, y, hand(girl.skin, gesture), cuff, r=180 - angle, s=1.15))


def _leg(girl, side, x, y, tilt):
    path, _ = limb((side * 17, 150), (x, y), LEG, side)
    trousers, trim = CLOTH["navy"], girl.trim
    boot = cel(BOOT, CLOTH["white"], 2.8, (-1, -3), box(-16, 13, 48, 8, 0, girl.cloth.base))
    return (tube(path, trousers.base, trousers.line, 23, 2.8)
            + at(x, y, boot, cel(rounded(-16, -19, 32, 11, 5), trim, 2.6, (0, -3)), r=tilt,
                 sx=side))


def cape(c):
    half = "M0,62 L30,62 C70,80 120,120 128,196 Q92,180 70,212 Q36,192 0,216"
    return cel(sym(half), c, 3, (-8, -10))


def standing(girl, stance, held=("", ""), behind=""):
    def on_head(layer):
        return at(0, 50, at(0, -50, layer), r=stance.nod)

    back_hair, over_shoulders, head = map(on_head, head_layers(girl, stance.turn))
    legs = (_leg(girl, side, *foot) for side, foot in zip((-1, 1), stance.feet))
    arms = (arm(girl, side, *grip, thing) for side, grip, thing in zip((-1, 1), stance.hands, held))
    coat = girl.trim if girl.top == "overalls" else girl.cloth
    hem = cel(HEM, coat, 3, (-5, 0), stroke("M-56,162Q0,182 56,162", "#fff", 5))
    belt = (cel(rounded(-38, 126, 76, 12, 5), CLOTH["brown"], 2.6, (0, -3))
            + cel(rounded(-8, 124, 16, 16, 4), GOLD, 2.4, (-1, -2)))
    return at(0, 130, at(0, -130, back_hair, behind, *legs, hem, draw_top(girl, 11, TORSO), belt,
                         over_shoulders, head, *arms), r=stance.lean)
