"""The rig that draws a full-length character in any pose: figure(ZORINE, run(0.25)).

A figure faces right with her origin between her feet, and is about 270 rig units tall.
Costumes are in rig_costumes.py and ready-made poses in rig_poses.py.
"""
import math
from dataclasses import dataclass
from typing import Callable

from lib.bendy import limb, step
from lib.rig_face import FACE, features
from lib.kit import Ramp, at, box, cel, clip, dot, mix, ring, shape, stroke, tube

RIG_TO_RUN = 128 / 280  # the scale at which a figure stands in a level
LINE = 4.5
LEG, ARM = 48, 42
SOLE = 16  # from the ankle to the ground


@dataclass(frozen=True)
class Pose:
    """Points are in rig units with y down; angles are in degrees, clockwise."""
    hip: tuple = (0, -62)
    lean: float = 0
    nod: float = 0  # the head's tilt on the body
    near_foot: tuple = (-13, 0, 0)  # x, y of the sole, and its tilt
    far_foot: tuple = (12, 0, 0)
    near_hand: tuple = (-17, 35)  # from the shoulder
    far_hand: tuple = (19, 34)
    elbows: tuple = (-1, 1)  # the side that the near and the far elbow bow to
    grips: tuple = ("fist", "fist")  # "fist", "open" or "v"
    far_arm_in_front: bool = False
    stream: float = -8  # where hair and cloth point: 0 down, -90 behind her, -180 up
    flutter: float = 8
    phase: float = 0  # of the wave in hair and cloth
    face: str = "calm"
    squash: float = 1  # below 1 flattens her and above 1 stretches her
    spin: float = 0  # about her middle
    shift: tuple = (0, 0)


@dataclass(frozen=True)
class Costume:
    """What makes one character; the callables take the pose and return markup."""
    skin: Ramp
    hair: Ramp
    iris: Ramp
    sleeve: Ramp
    cuff: Ramp
    legs: Ramp
    boot: Ramp
    boot_trim: Ramp
    fringe: str  # the outline of the hair over the face
    hair_behind: Callable  # about the middle of the head
    hair_in_front: Callable
    cloth_behind: Callable  # about the hip
    body: Callable
    collar: Callable


def dim(colour):
    """The colour as it looks on the far side of a body."""
    return colour._replace(base=mix(colour.base, colour.shade, .65))


def _leg(costume, hip, foot, tone):
    x, y, tilt = foot
    ankle = x, y - SOLE
    path, _ = limb(hip, ankle, LEG, 1)
    trim, cloth = tone(costume.boot_trim), tone(costume.legs)
    boot = cel("M-11,-7H10V-2C22,-2 27,5 26,12Q26,16 21,16H-8Q-12,16 -12,11Z", tone(costume.boot),
               4, (-1, -2), box(-14, 9.5, 44, 8, 0, trim.base))
    top = box(-13, -11, 25, 9, 4.5, tone(costume.cuff).base, costume.cuff.line, 3)
    return tube(path, cloth.base, cloth.line, 15, 4) + at(*ankle, boot, top, r=tilt)


def _hand(skin, grip):
    fingers = dict(fist="M-8,-1 -9,1", v="M-3,4 -11,24M3,4 9,24",
                   open="M-6,0 -13,4M-4,5 -6,13M1,5 1,15M5,4 8,12")[grip]
    return (stroke(fingers, skin.line, 13) + dot(0, 0, 9.5, skin.base, skin.line, 6)
            + stroke(fingers, skin.base, 6.5) + cel(ring(0, 0, 9.3), skin, 0, (-1, -2)))


def _arm(costume, shoulder, reach, elbow, grip, tone):
    hand = shoulder[0] + reach[0], shoulder[1] + reach[1]
    # A raised arm grows, to bend at the elbow and still clear the big head.
    length = max(ARM, math.hypot(*reach) * 1.3) if reach[1] < -18 else ARM
    path, angle = limb(shoulder, hand, length, elbow)
    sleeve, cuff = tone(costume.sleeve), tone(costume.cuff)
    return (tube(path, sleeve.base, sleeve.line, 14, 3.8)
            + at(*step(hand, angle, 3), _hand(costume.skin, grip),
                 box(-11, -14, 22, 8, 4, cuff.base, cuff.line, 3), r=-angle))


def head(costume, pose):
    """The head without the hair behind it, about its own middle."""
    skin = costume.skin
    shadow = shape(costume.fringe, skin.shade, transform="translate(0 6)")
    return (shape(FACE, skin.base) + clip(FACE, shadow) + stroke(FACE, skin.line, 4)
            + features(pose.face, costume.iris, skin) + costume.hair_in_front(pose))


def figure(costume, pose, behind="", worn=""):
    """`behind` is drawn on her back, about the hip, and `worn` on top of her head."""
    def on_hip(*parts):
        return at(*pose.hip, *parts, r=pose.lean)

    def on_neck(*parts):
        return on_hip(at(0, -54, at(0, -46, *parts), r=pose.nod - pose.lean * .45))

    def plain(colour):
        return colour

    x, y = pose.hip
    far_arm = on_hip(_arm(costume, (14, -37), pose.far_hand, pose.elbows[1], pose.grips[1],
                          plain if pose.far_arm_in_front else dim))
    near_arm = on_hip(_arm(costume, (-13, -35), pose.near_hand, pose.elbows[0], pose.grips[0],
                           plain))
    drawn = (on_neck(costume.hair_behind(pose)), on_hip(costume.cloth_behind(pose), behind),
             "" if pose.far_arm_in_front else far_arm,
             _leg(costume, (x + 8, y), pose.far_foot, dim),
             _leg(costume, (x - 8, y), pose.near_foot, plain),
             on_hip(costume.body(pose), costume.collar(pose)), on_neck(head(costume, pose), worn),
             far_arm if pose.far_arm_in_front else "", near_arm)
    turned = at(0, -120, at(0, 120, *drawn), r=pose.spin)
    return at(*pose.shift, turned, s=pose.squash, sx=1 / pose.squash ** .7)
