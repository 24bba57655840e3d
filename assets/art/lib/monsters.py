"""The tap battle's monsters, seen from the front. A phase runs from 0 to 1 over a wing beat."""
import math

from lib.frames import Reach, add_frames, cycle
from lib.kit import (GOLD, INK, NAVY, ORANGE, PINK, RED, TEAL, VIOLET, at, both, bow, cel, contour,
                     dot, group, oval, ramp, ring, scallop, shape, stroke, sym, tube)
from lib.moods import eyes, mouth

FLY = ramp("9be8d0 3fb3a0 2a7f8c 173f52")
BAT = ramp("d9b8ff a078e8 7350c4 35204f")
HONEY = GOLD._replace(line="#5c2e1c")
GLASS = ramp("ffffff e2f6ff aedcf7 4f7cb8")
FUR = ramp("ffffff fff7e8 f1d3b0 7a4a4f")


def _beat(phase):
    return math.cos(2 * math.pi * phase)


def _glass_wing(length):
    veins = stroke("M6,-1Q34,-14 62,-8M22,-6Q40,2 54,2", GLASS.shade, 2)
    wing = cel("M0,0C20,-26 70,-32 74,-10C76,12 26,16 0,0Z", GLASS, 2.4, (0, -4), veins)
    return at(0, 0, wing, s=length / 74, opacity=.93)


def _fist(x, y, skin):
    return cel(ring(x, y, 11, 10), skin, 2.6, (-2, -3), oval(x - 4, y - 4, 4, 2.5, skin.light))


def freddy(phase, mood):
    """A fly in boxing gloves: small but proud."""
    wings = both(at(20, -8, at(0, 0, _glass_wing(70), r=-34 + 26 * _beat(phase))))
    legs = both(tube("M10,52Q14,64 11,72", NAVY.base, NAVY.line, 3, 1.8),
                cel(ring(16, 74, 11, 6), ORANGE, 2.2, (-1, -2)))
    belly = cel(ring(0, 36, 27, 25), NAVY, 3, rim=3,
                inside=stroke("M-28,38Q0,50 28,38M-24,50Q0,61 24,50", TEAL.shade, 3.5))
    reach = 44 if mood == "beaten" else 26 + 4 * _beat(phase)
    arms = both(tube(f"M20,30Q36,42 44,{reach:.0f}", NAVY.base, NAVY.line, 3.5, 1.8),
                at(47, reach - 4, _fist(0, 0, RED), s=1.6 if mood == "charge" else 1.25))
    feelers = both(stroke("M8,-44Q10,-66 24,-68", FLY.line, 3), dot(25, -68, 4.5, ORANGE.base,
                                                                   FLY.line, 2))
    tuft = cel("M-12,-40 -13,-56 -5,-48 0,-62 5,-48 13,-56 12,-40Z", NAVY, 2.4)
    head = cel(ring(0, -12, 42, 35), FLY, 3, (-4, -5), rim=4)
    goggles = both(cel(ring(23, -22, 24, 25), RED, 2.8, (-2, -4), rim=3))
    return group(wings, legs, belly, feelers, tuft, head, goggles,
                 at(0, -21, eyes(mood, 22, ORANGE, RED, 15)),
                 at(0, 8, mouth(mood, FLY.line), s=.68), at(0, 28, bow(GOLD), s=.5), arms)


def batty(phase, mood):
    bones = stroke("M2,0 44,-40 60,20M44,-40 88,4M44,-40 30,30", VIOLET.line, 2.4, opacity=.5)
    skin = ramp("ffc9e0 d873c4 a84cae 35204f")
    wing = (cel("M0,-8 44,-44Q86,-40 108,-10Q92,-12 88,8Q70,2 62,26Q42,14 30,34Q16,20 0,26Z", skin,
                3, (0, -7), bones)
            + tube("M0,-6 44,-43Q86,-40 107,-11", BAT.base, BAT.line, 4, 2.2))
    wings = both(at(32, 2, at(0, 0, wing, s=.86, r=-6 - 26 * _beat(phase))))
    ear = cel("M10,-38Q18,-70 44,-82Q54,-52 40,-22Z", BAT, 3,
              inside=shape("M22,-40Q27,-60 40,-69Q44,-50 36,-32Z", PINK.base))
    feet = both(cel("M10,44h16l2,18 -6,-4 -4,6 -4,-6 -6,4Z", ORANGE, 2.2, (-1, -2)))
    ruff = shape(scallop(0, 46, 25, 18, 9), BAT.light)
    body = cel(ring(0, 2, 50, 50), BAT, 3, (-5, -6), ruff, rim=4)
    quiff = cel("M-13,-42Q-12,-60 -2,-62Q-3,-54 1,-52Q6,-62 14,-58Q9,-52 12,-42", BAT, 2.6, (-1, 0))
    nose = cel(sym("M0,-4 Q7,-7 7,-1 Q4,5 0,5"), PINK, 2, (0, -2))
    return group(wings, both(ear), feet, body, quiff, at(0, -10, eyes(mood, 21, GOLD, BAT, 14)),
                 both(oval(36, 10, 7, 4.5, PINK.base, opacity=.7)), at(0, 4, nose),
                 at(0, 17, mouth(mood, BAT.line, fangs=True), s=.95))


def buzzama(phase, mood):
    """The number one bee, with the crown to prove it."""
    swing = 20 * _beat(phase)
    wings = both(at(22, 4, at(0, 0, _glass_wing(56), r=14 + swing * .6),
                    at(0, 0, _glass_wing(80), r=-32 + swing)))
    stripes = stroke("M-46,32Q0,50 46,32M-40,56Q0,72 40,56", "#5c3448", 11)
    sting = cel("M-10,72 0,102 10,72Z", GLASS._replace(line=INK), 2.6, (-3, 0))
    tail = at(0, 0, sting, cel(ring(0, 40, 40, 39), HONEY, 3, (-5, -5), stripes, rim=3),
              r=3 * _beat(phase))
    lift = 4 if mood == "charge" else 28
    arms = both(tube(f"M30,20Q48,32 54,{lift}", "#5c3448", INK, 4, 1.8), _fist(55, lift - 3, FUR))
    feelers = both(stroke("M20,-54Q26,-80 42,-78", HONEY.line, 3.2),
                   cel(ring(44, -77, 6), ORANGE, 2.2, (-1, -2)))
    crown = cel("M-18,-54 -22,-82 -10,-71 0,-88 10,-71 22,-82 18,-54Z", ORANGE._replace(
        base=GOLD.light, shade=GOLD.base), 2.6, inside=dot(0, -68, 4.5, RED.base, RED.line, 1.5))
    head = cel(ring(0, -24, 44, 37), HONEY, 3, (-4, -5), rim=4)
    return group(wings, tail, arms, cel(scallop(0, 10, 37, 13, 12), FUR, 2.6), feelers, crown, head,
                 at(0, -29, eyes(mood, 19, TEAL, HONEY, 13)),
                 both(oval(32, -11, 7, 4.5, RED.base, opacity=.5)),
                 at(0, -7, mouth(mood, HONEY.line), s=.75))


def add_monster(sheet, name, monster, reach, zoom, frames):
    for clip_name, count in (("fly", frames), ("charge", 2), ("beaten", 1)):
        poses = [contour(at(0, 0, pose, s=zoom), w=4, colour="#fff")
                 for pose in cycle(monster, count, mood=clip_name)]
        add_frames(sheet, f"{name}/{clip_name}", Reach(*reach, *reach), poses, scale=2.2)
    sheet.new_page()
