"""How Zorine, Ichika and Infinity dress the rig of rig.py."""
from lib.bendy import Ribbon, flowing, lock_of_hair, wave
from lib.rig import LINE, Costume, dim
from lib.kit import (BLUE, GOLD, GREEN, NAVY, PINK, RED, VIOLET, WHITE, at, bow, cel, dot, fade,
                     mix, ramp, rounded, shape, star, stroke, tube)

FAIR = ramp("fff6ec ffe9d8 fbc2b0 94484a")
PALE = ramp("ffffff fff3f0 f0cdd8 84486a")
AZURE = ramp("a5e4ff 3f9bff 2c62dc 1b2670")
BLONDE = ramp("fffbd0 ffdc5e f2a838 8a4a1c")
SILVER = ramp("ffffff e9e4fb ada0dc 43307c")
LINEN = ramp("ffffff fffaf2 e6cdd4 751a3f")
CRIMSON = ramp("f0607a c42c55 8c1c48 40123a")

CROWN = "C74,16 75,-6 73,-22C70,-58 42,-80 2,-80C-42,-80 -70,-54 -68,-12"
SPIKY = ("M62,30" + CROWN + "C-67,6 -66,16 -73,26Q-62,30 -56,24Q-56,36 -48,43Q-40,39 -36,30"
         "Q-30,41 -19,46Q-24,16 -21,-10Q-19,-26 -13,-38Q-12,-24 -2,-14Q-1,-24 3,-31Q8,-12 23,-2"
         "Q20,-14 22,-23Q26,-17 32,-15Q31,-28 35,-43Q42,-25 56,-14L58,-22Q66,4 62,30Z")
WISPY = ("M63,32" + CROWN + "C-67,14 -56,30 -40,34L-38,22Q-34,40 -20,47Q-27,18 -21,-12"
         "Q-18,-22 -14,-28Q-12,-18 -6,-13Q-2,-30 6,-38Q10,-18 22,-8Q28,-22 28,-38Q36,-30 42,-14"
         "Q47,-20 47,-30Q68,-6 63,32Z")
PARTED = ("M60,44C70,30 75,-6 73,-22C70,-58 42,-80 2,-80C-42,-80 -70,-54 -68,-12"
          "C-68,10 -66,22 -78,32Q-60,38 -46,28Q-40,50 -20,60Q-29,28 -22,-2C-4,-8 16,-24 20,-44"
          "L26,-34 32,-45C36,-24 48,-12 60,-6Q66,16 60,44Z")
SHINE = ("M-46,-36Q-38,-52 -22,-57L-23,-50 -29,-43 -31,-48 -38,-37 -39,-41Z"
         "M-17,-59Q6,-65 28,-60L27,-51 22,-56 17,-48 12,-56 2,-55 -3,-48 -7,-55 -16,-48Z"
         "M35,-58Q50,-53 59,-40L51,-44 49,-39 43,-49 39,-48Z")


def _cap(outline, hair, strands):
    sheen = fade((0, mix(hair.base, hair.light, .25)), (.4, hair.base),
                 (1, mix(hair.base, hair.shade, .6)), span=(-80, 50))
    inside = shape(SHINE, hair.light, opacity=.85) + stroke(strands, hair.shade, 2.8)
    return cel(outline, hair, LINE, (3, -5), inside, sheen)


def _stream(pose):
    """Where hair and cloth point, as seen from the leaning body."""
    return pose.stream + pose.lean * .6


def _coat(pose, colour, flare, hem, inside=""):
    """A coat whose skirt swings out behind as she moves."""
    drag = min(1, -pose.stream / 90)
    back = -flare - 7 * drag, -2 - drag * (5 + 3 * wave(pose.phase))
    edge = f"{flare - 3 * drag:.1f},-1Q0,13 {back[0]:.1f},{back[1]:.1f}"
    outline = f"M-17,-56H17C23,-40 24,-22 {edge}C-26,-22 -23,-40 -17,-56Z"
    return cel(outline, colour, LINE, (-6, 0), stroke("M" + edge, hem, 15) + inside)


def _ponytail(pose):
    headings = flowing(-150, _stream(pose), pose.phase, pose.flutter)
    return at(-52, -54, lock_of_hair(headings, (8, 21, 26, 21, 12, 0), 132, AZURE))


def _zorine_hair(pose):
    tuft = shape("M6,3C4,-14 -12,-24 -30,-14C-16,-14 -8,-8 -7,3", AZURE.base, AZURE.line, LINE)
    strands = ("M-13,-38Q-10,-46 -5,-51M35,-43Q34,-51 30,-57M-36,30Q-42,4 -35,-18M-56,24"
               "Q-58,8 -55,-8")
    return (at(0, -79, tuft, r=pose.flutter * .5 * wave(pose.phase, .2))
            + at(-55, -57, cel(rounded(-17, -8, 34, 16, 8), GOLD, 3.4, (0, -4)), r=-48)
            + _cap(SPIKY, AZURE, strands)
            + at(-38, -28, cel(star(16, .56), GOLD, 3.2, (-2, -3)), r=-14))


def _scarf_tail(pose):
    headings = flowing(-80, _stream(pose) * .85 - 12, pose.phase + .3, pose.flutter * 1.5, 5)
    scarf = Ribbon(headings, (6, 8, 10, 11, 12), 76)
    return at(-16, -49, cel(scarf.outline(notch=9), GOLD, 4, (0, -5)))


ZORINE = Costume(
    skin=FAIR, hair=AZURE, iris=BLUE, sleeve=LINEN, cuff=GOLD, legs=NAVY, boot=WHITE,
    boot_trim=RED, fringe=SPIKY, hair_behind=_ponytail, hair_in_front=_zorine_hair,
    cloth_behind=_scarf_tail,
    body=lambda pose: _coat(pose, RED, 31, "#fff", dot(11, -30, 3.4, GOLD.base)
                            + dot(13, -18, 3.4, GOLD.base)),
    collar=lambda pose: cel("M-24,-60H24C32,-56 30,-44 22,-42Q0,-36 -22,-43"
                            "C-31,-46 -31,-57 -24,-60Z", GOLD, 4, (0, -4)))


def _twin_tails(pose):
    widths = 7, 17, 21, 18, 11, 0
    stream = _stream(pose)
    near = flowing(-112, stream, pose.phase, pose.flutter)
    # At rest the far tail hangs beside her cheek; in the wind it is swept over her crown.
    swept = stream < -45
    far = flowing(*((-128, stream - 6) if swept else (70, -10)), pose.phase + .25, pose.flutter)
    return (at(*((-8, -66) if swept else (56, -54)),
               lock_of_hair(far, widths, 140 if swept else 128, dim(BLONDE)))
            + at(-56, -42, lock_of_hair(near, widths, 132, BLONDE)))


def _ichika_hair(pose):
    strands = "M6,-38Q6,-46 9,-52M28,-38Q28,-46 26,-52M-38,22Q-42,0 -36,-18"
    bob = pose.flutter * .3 * wave(pose.phase, .15)
    return (at(48, -66, bow(dim(RED)), r=36 + bob, s=.8) + _cap(WISPY, BLONDE, strands)
            + at(-48, -50, bow(RED), r=-44 + bob))


def _sash(pose):
    ends = (Ribbon(flowing(-75, _stream(pose) * .8 - spread, pose.phase + spread / 90,
                           pose.flutter * 1.4, 4), (4, 6, 8, 9), 46) for spread in (44, 14))
    return at(-22, -24, *(cel(end.outline(notch=6), WHITE, 3.6, (0, -3)) for end in ends))


ICHIKA = Costume(
    skin=FAIR, hair=BLONDE, iris=GREEN, sleeve=PINK, cuff=WHITE, legs=VIOLET, boot=RED,
    boot_trim=WHITE, fringe=WISPY, hair_behind=_twin_tails, hair_in_front=_ichika_hair,
    cloth_behind=_sash,
    body=lambda pose: _coat(pose, PINK, 34, "#fff", dot(12, -20, 3.6, RED.base)),
    collar=lambda pose: (cel("M-23,-58H25C30,-40 16,-36 8,-46C0,-32 -28,-36 -23,-58Z", WHITE, 3.4,
                             (0, -3)) + at(9, -41, bow(RED), s=.48)))


def _mane(pose):
    stream = _stream(pose) * .75
    locks = ((-20, -10, 130, dim(SILVER), .2), (-38, -40, 160, SILVER, 0))
    return "".join(at(x, y, lock_of_hair(flowing(-40, stream - 8, pose.phase + lag, pose.flutter),
                                         (22, 30, 29, 23, 13, 0), length, colour))
                   for x, y, length, colour, lag in locks)


def _infinity_hair(pose):
    loop = "M0,0C10,-16 29,-14 29,0C29,14 10,16 0,0C-10,-16 -29,-14 -29,0C-29,14 -10,16 0,0Z"
    return (_cap(PARTED, SILVER, "M26,-36Q25,-58 16,-76M-46,28Q-50,0 -40,-24")
            + at(10, -86 + wave(pose.phase), tube(loop, GOLD.base, GOLD.line, 7, 3), r=4, s=1.1))


def _cape(pose):
    headings = flowing(-25, _stream(pose) * .8 - 14, pose.phase, pose.flutter, 5)
    cape = Ribbon(headings, (14, 24, 31, 37, 42), 96)
    lining = stroke(cape.strand(1), CRIMSON.base, 34) + stroke(cape.strand(-1), GOLD.base, 11)
    wings = cel("M0,-40 -58,-48Q-58,-66 -84,-84L0,-70 84,-84Q62,-66 60,-48Z", CRIMSON, 0, (0, 6))
    edge = tube("M0,-40 -58,-48Q-58,-66 -84,-84L0,-70 84,-84Q62,-66 60,-48Z", GOLD.base,
                CRIMSON.line, 3, 2.6)
    return at(-6, -52, cel(cape.outline(notch=14), VIOLET, LINE, (0, -6), lining)) + wings + edge


INFINITY = Costume(
    skin=PALE, hair=SILVER, iris=RED, sleeve=NAVY, cuff=GOLD, legs=dim(NAVY), boot=VIOLET,
    boot_trim=GOLD, fringe=PARTED, hair_behind=_mane, hair_in_front=_infinity_hair,
    cloth_behind=_cape,
    body=lambda pose: _coat(pose, NAVY, 32, GOLD.base, stroke("M9,-40 13,4", GOLD.base, 4)),
    collar=lambda pose: (cel("M-26,-56H26Q36,-40 28,-34L8,-44 -28,-32Q-36,-42 -26,-56Z", VIOLET,
                             3.6, (0, -3)) + dot(8, -42, 8, RED.base, GOLD.base, 4)))
