"""Poses for rig.py. Each takes a phase from 0 to 1 through its movement."""
from dataclasses import replace

from lib.bendy import swell, wave
from lib.rig import Pose

# One foot through a stride: reach, take the weight, push off, kick up behind, swing through.
STRIDE = ((36, -5, -22), (8, 0, 0), (-28, -4, 32), (-50, -24, 78), (-44, -40, 104),
          (-18, -30, 66), (20, -30, 16), (42, -24, -24))
STRIDE_HIP = (-58, -54, -62, -70)


def _between(keys, phase):
    position = phase % 1 * len(keys)
    before, after = keys[int(position)], keys[(int(position) + 1) % len(keys)]
    return tuple(a + (b - a) * (position % 1) for a, b in zip(before, after))


def _pumping(swing):
    return 2 + 33 * swing, 22 - 9 * swing - 12 * swing ** 2


def run(phase, face="keen"):
    (hip,) = _between([(y,) for y in STRIDE_HIP], phase * 2)
    return Pose(hip=(2, hip), lean=14 + 2.5 * wave(phase * 2), nod=2.5 * wave(phase * 2, .15),
                near_foot=_between(STRIDE, phase), far_foot=_between(STRIDE, phase + .5),
                near_hand=_pumping(-swell(phase, -.06)), far_hand=_pumping(swell(phase, -.06)),
                elbows=(-1, -1), stream=-66 - 10 * wave(phase * 2, -.1), flutter=32,
                phase=phase * 2, face=face, squash=1 - .02 * wave(phase * 2))


def wade(phase):
    """High knees, and hands held clear of the water."""
    return replace(run(phase, "glad"), lean=4 + 3 * wave(phase), stream=-28, flutter=14,
                   near_hand=(-40, -4 + 7 * wave(phase)), far_hand=(44, 2 - 7 * wave(phase)),
                   elbows=(1, -1), grips=("open", "open"))


def push(phase):
    def foot(lag):
        lift = max(0, wave(phase, lag))
        return -34 - 20 * swell(phase, lag), -3 - 13 * lift, 22 + 14 * swell(phase, lag)

    return Pose(hip=(-30, -54 + 2 * wave(phase * 2)), lean=17, nod=-19 + 2 * wave(phase * 2, .2),
                near_foot=foot(0), far_foot=foot(.5), near_hand=(70, -3), far_hand=(48, -16),
                elbows=(-1, -1), grips=("open", "open"), stream=-22, flutter=12, phase=phase * 2,
                face="strain", shift=(4, 0))


def stand(phase, face="calm"):
    breath = wave(phase)
    return Pose(hip=(0, -61 - 1.5 * breath), nod=1.5 * wave(phase, .15), phase=phase, face=face,
                near_hand=(-19 - breath, 33), far_hand=(21 + breath, 32))


def jump(phase, face="glad"):
    return Pose(hip=(0, -66), lean=3, nod=-7, near_foot=(-24, -2 - 8 * phase, 52),
                far_foot=(32, -34, 8), near_hand=(-32, 24), far_hand=(50, -20), elbows=(-1, -1),
                stream=-22 - 26 * phase, flutter=14, phase=phase, face=face,
                squash=1.08 - .1 * phase)


def fall(phase, face="glad"):
    return Pose(hip=(0, -64), lean=4, nod=4, near_foot=(-24, -14 + 3 * wave(phase), 36),
                far_foot=(24, -4 - 3 * wave(phase), -8), near_hand=(-44, -2 + 4 * swell(phase)),
                far_hand=(48, 2 + 4 * swell(phase)), elbows=(1, -1), grips=("open", "open"),
                stream=-118, flutter=22, phase=phase, face=face)


def plummet(phase):
    flail = wave(phase)
    return replace(fall(phase, "gasp"), near_foot=(-18, -12 + 10 * flail, 30), nod=7,
                   far_foot=(22, -12 - 10 * flail, -20), near_hand=(-54, -16 - 12 * flail),
                   far_hand=(58, -12 + 12 * flail), stream=-165, flutter=26, squash=1.05)


def land(phase, face="oof"):
    return Pose(hip=(-2, -42 - 16 * phase), lean=14, nod=4, near_foot=(-22, 0, 0),
                far_foot=(18, 0, 0), near_hand=(-36, 16), far_hand=(38, 10), elbows=(1, -1),
                stream=-95 + 70 * phase, flutter=16, phase=phase, face=face,
                squash=.9 + .12 * phase)


def touch_down(phase):
    """A three-point landing."""
    return replace(land(phase, "resolute"), lean=26, nod=-8, near_foot=(-44, -4, 50),
                   near_hand=(-44, 4), far_hand=(36, 40))


def bounce(phase):
    return Pose(hip=(0, -64), lean=-4, nod=-5, near_foot=(-36, -20 - 8 * phase, 60),
                far_foot=(40, -22 - 8 * phase, -36), near_hand=(-50, -12), far_hand=(56, -16),
                elbows=(1, -1), grips=("open", "open"), stream=-40 - 40 * phase, flutter=18,
                phase=phase, face="cheer", squash=1.05 - .08 * phase)


def reach_up(phase):
    """One hand held high, for a key or the bow."""
    return Pose(hip=(0, -63 - wave(phase)), lean=-7, nod=-8, near_foot=(-18, 0, 0),
                far_foot=(18, 0, 0), near_hand=(-13, 24), far_hand=(58, -44), elbows=(-1, -1),
                far_arm_in_front=True, stream=-24, flutter=14, phase=phase, face="glad")


def victory(phase):
    sway = wave(phase)
    return Pose(hip=(0, -62 - 2 * sway), lean=-5 + sway, nod=-5 + 2 * wave(phase, .15),
                near_foot=(-6, 0, 0), far_foot=(38, -14 - 3 * sway, -38), near_hand=(-13, 24),
                far_hand=(54, -27 - 3 * sway), elbows=(-1, -1), grips=("fist", "v"),
                far_arm_in_front=True, stream=-26, flutter=16, phase=phase, face="wink")


def ride(phase):
    """Balancing on Zadov's back."""
    sway = wave(phase)
    return Pose(hip=(0, -54 + 2 * sway), lean=9 + sway, nod=-3, near_foot=(-26, 0, 0),
                far_foot=(22, 0, 0), near_hand=(-42, 14 + 4 * sway), far_hand=(44, -2 - 4 * sway),
                elbows=(1, -1), grips=("open", "open"), stream=-80, flutter=26, phase=phase,
                face="glad")


def ready(phase):
    """Fists up, facing a foe."""
    return replace(stand(phase, "resolute"), hip=(0, -56 - 2 * wave(phase)), lean=7,
                   near_foot=(-24, 0, 0), far_foot=(20, 0, 0), near_hand=(22, 12),
                   far_hand=(34, 0), elbows=(-1, -1), stream=-30, flutter=14)


def somersault(phase):
    return Pose(hip=(-6, -74), lean=20, nod=14, near_foot=(16, -40, 20), far_foot=(32, -46, 6),
                near_hand=(34, 26), far_hand=(26, 26), elbows=(-1, -1), stream=-30, flutter=10,
                phase=phase, face="cheer", spin=360 * phase, shift=(0, 14))


def lie(phase, face="asleep"):
    """On her back, head to the left."""
    return Pose(hip=(-10, -62), lean=10, nod=12 + 1.5 * wave(phase), near_foot=(-26, 0, -8),
                far_foot=(-12, -8, -20), near_hand=(-8, 38), far_hand=(4, 30), stream=-200,
                flutter=3, phase=phase, face=face, spin=-90, shift=(0, 76))


def knocked_out(phase):
    twitch = wave(phase)
    return replace(lie(phase, "dizzy"), far_foot=(24 + 4 * twitch, -14, -30),
                   far_hand=(38, 8 + 4 * twitch), grips=("open", "open"))


def get_up(stage):
    """Four stages from lying to crouching."""
    sitting = Pose(hip=(0, -16), near_foot=(40, -2, -62), far_foot=(50, -4, -70),
                   near_hand=(-22, 36), far_hand=(18, 28), face="waking")
    return (lie(0, "waking"), replace(sitting, lean=-38, stream=10),
            replace(sitting, lean=-4, face="gasp"), land(.3, "glad"))[stage]


def hover(phase):
    """Drifting upwards with her hands together."""
    return Pose(hip=(0, -66), nod=-5, near_foot=(-12, -2, 48), far_foot=(6, -6, 56),
                near_hand=(30, 8), far_hand=(10, 6), elbows=(-1, 1), stream=-14, flutter=12,
                phase=phase, face="blink")


def cast_spell(phase):
    """Draws back, then flings one hand forward."""
    thrust = min(1, phase * 2)
    return Pose(hip=(-6 + 10 * thrust, -57), lean=-10 + 20 * thrust, nod=-4, near_foot=(-26, 0, 0),
                far_foot=(22, 0, 0), near_hand=(-38, 14), far_hand=(22 + 42 * thrust, -10),
                elbows=(1, -1), grips=("open", "open"), far_arm_in_front=True,
                stream=-30 - 70 * thrust, flutter=24, phase=phase * 2, face="gloat")
