"""Faces: outlines, eyes, brows and mouths, about the middle of the head."""
import re
from collections import namedtuple

from lib.kit import (at, both, box, clip, dot, fade, glow, group, mix, oval, ring, shape, sparkle,
                     stroke, sym)

LASH = "#33183f"
TONGUE = "#ff8e9b"

# `spread` and `level` place the eyes, `size` scales them, and `mouth` is the mouth's height.
Face = namedtuple("Face", "outline spread level size mouth")


def _face(jaw, *features):
    return Face(sym(f"M0,-62 C36,-62 56,-40 56,-6 {jaw}"), *features)


FACES = dict(
    soft=_face("C56,8 56,18 50,27 C41,41 18,47 0,47", 27, 9, 1, 30),
    round=_face("C58,4 62,14 59,25 C54,43 24,48 0,48", 29, 11, 1.02, 30),
    heart=_face("C56,8 54,18 46,27 C34,39 10,49 0,49", 26, 8, 1.04, 31),
    oval=_face("C55,10 51,24 42,34 C31,46 13,50 0,50", 24, 5, .88, 31),
    square=_face("C56,8 56,22 51,32 C45,44 22,48 0,48", 26, 6, .86, 29),
    sharp=_face("C55,6 52,18 45,27 C34,38 14,47 5,50 Q2,51 0,51", 25, 5, .94, 31))

# The right eye's upper lid (inner corner, two controls, outer corner), its depth and iris size.
Eye = namedtuple("Eye", "lid depth iris")
EYES = dict(
    round=Eye(((-12, -2), (-10, -17), (11, -18), (15, -2)), 15, 1),
    starry=Eye(((-12, -2), (-10, -19), (11, -20), (15, -2)), 16, 1.05),
    doll=Eye(((-13, 0), (-12, -20), (12, -21), (16, -2)), 16, 1.1),
    sharp=Eye(((-13, 2), (-9, -12), (7, -15), (16, -8)), 13, .92),
    droopy=Eye(((-12, -6), (-6, -17), (11, -12), (16, 4)), 14, 1),
    sly=Eye(((-13, 3), (-6, -4), (7, -9), (16, -8)), 13, .95),
    calm=Eye(((-13, -3), (-6, -10), (8, -10), (15, -1)), 14, 1),
    sleepy=Eye(((-13, 1), (-6, -2), (8, -2), (15, 2)), 14, 1),
    almond=Eye(((-14, 4), (-8, -11), (8, -12), (17, -1)), 10, .82),
    wide=Eye(((-13, 0), (-13, -19), (14, -19), (15, 0)), 15, .66),
    lens=Eye(((-13, 0), (-13, -18), (14, -18), (15, 0)), 15, 1))
SHUT_EYES = dict(happy="M-12,6C-8,-8 9,-8 14,5", shut="M-12,2C-6,10 8,10 14,1l4,1",
                 squint="M12,-7 -9,2 12,9")
BROWS = dict(
    soft=("M-9,-22Q1,-27 11,-22", 2.2), thick=("M-9,-22Q1,-26 11,-22", 5),
    stern=("M-11,-16Q0,-21 12,-24", 3), bold=("M-10,-18Q2,-24 12,-23", 5),
    worry=("M-10,-26Q2,-24 12,-18", 2.6), high=("M-9,-26Q1,-33 11,-26", 2.4),
    flat=("M-10,-19H11", 3), dots=("M-5,-24H-1", 6.5))
OPEN_MOUTHS = dict(
    open=("M-8,-1Q0,1 8,-1C8,13 -8,13 -8,-1Z", ""), oh=(ring(0, 4, 4, 4.8), ""),
    sing=(ring(0, 5, 6, 7.5), ""),
    grin=("M-12,-2Q0,1 12,-2C10,13 -10,13 -12,-2Z", box(-13, -3, 26, 6, 0, "#fff")),
    laugh=("M-13,-4Q0,-1 13,-4C13,18 -13,18 -13,-4Z", box(-13, -5, 26, 5.5, 0, "#fff")),
    fang=("M-9,0Q0,1 9,-2C9,12 -7,13 -9,0Z", shape("M1,-1 4.5,5 7.5,-2Z", "#fff")),
    buck=("M-8,-1Q0,1 8,-1C8,12 -8,12 -8,-1Z", box(-4, -2, 8, 6.5, 1, "#fff")),
    gap=("M-11,-2Q0,1 11,-2C9,13 -9,13 -11,-2Z", shape("M-12,-3H1V3H-12ZM5,-3H12V3H5Z", "#fff")),
    beam=("M-14,-2Q0,2 14,-2C11,12 -11,12 -14,-2Z", box(-15, -3, 30, 16, 0, "#fff")),
    side=("M-8,3Q3,2 12,-3C12,10 -2,12 -8,3Z", box(-15, -4, 30, 16, 0, "#fff")))
CLOSED_MOUTHS = dict(
    smile="M-7,1Q0,8 7,1", broad="M-13,-1Q0,11 13,-1", tiny="M-3.5,3Q0,6 3.5,3",
    cat="M-9,1Q-5,8 0,1Q5,8 9,1", smirk="M-7,4Q3,7 10,-1", flat="M-5,4H5",
    pout="M-5,6Q0,0 5,6", wobble="M-9,4q3,-4 6,0t6,0t6,0", yum="M-9,1Q0,8 9,0",
    tooth="M-7,3Q3,7 10,-1")


def turned(d, turn):
    """An absolute path with its middle pushed sideways, as on a ball that has turned."""
    def push(match):
        x = float(match[1])
        return f"{x + 11 * turn * max(0, 1 - (x / 62) ** 2):.1f},"
    return re.sub(r"(-?[\d.]+),", push, d)


def _open_eye(kind, c, side, look):
    eye = EYES[kind]
    (ax, ay), (bx, by), (cx, cy), (dx, dy) = eye.lid
    lid = f"M{ax},{ay}C{bx},{by} {cx},{cy} {dx},{dy}"
    under = f"C16,{eye.depth - 6} 10,{eye.depth} 1,{eye.depth}"
    white = f"{lid}{under}C-8,{eye.depth} -13,{eye.depth - 5} {ax},{ay}Z"
    pupil = dict(starry=sparkle(0, 2, 8.5, "#fffbd8"),
                 lens=dot(0, 1, 6, c.line, c.light, 2)).get(kind, oval(0, 0, 4.8, 6.8, c.line))
    paint = fade((.1, c.line), (.5, c.shade), (.85, c.base))
    iris = at(1 + look * side, 0, oval(0, 1, 10.8, 14, paint, c.line, 1.3),
              oval(0, 10, 6.5, 3.6, c.light, opacity=.9), pupil,
              dot(-4.5 * side, max(by + 9, -6) / 1.5 - 1, 3.8, "#fff"),
              dot(5.5 * side, 6, 1.9, "#fff"), s=eye.iris)
    lashes = (f"{lid}L{dx + 1},{dy + 3}L{dx + 2},{dy - 3}L{dx + 5},{dy - 7}L{dx},{dy - 6.5}"
              f"C{cx - 1},{cy - 4} {bx - 1},{by - 4} {ax},{ay}Z")
    if kind in ("wide", "lens", "sleepy"):
        top = stroke(lid, LASH, 3.4)
    else:
        top = shape(lashes, LASH, LASH, 1.2)
    if kind == "doll":
        top += stroke("M7,-16 10,-21M12,-12 17,-16M11,14 13,17M6,16 7,19", LASH, 1.8)
    return (shape(white, "#fff") + clip(white, iris, stroke(lid, c.line, 7, opacity=.22))
            + stroke(f"M{dx},{dy}{under}", LASH, 1.1, opacity=.45) + top)


def _eye(kind, c, side, look):
    if kind in SHUT_EYES:
        return stroke(SHUT_EYES[kind], LASH, 4)
    if kind == "bead":
        return (oval(0, 2, 7, 10.5, fade(LASH, LASH, c.shade)) + stroke("M4,-5 10,-8", LASH, 2.4)
                + dot(-2.2 * side, -2.5, 2.8, "#fff"))
    return _open_eye(kind, c, side, look)


def _mouth(kind, skin):
    line = mix(skin.line, "#4c1028", .5)
    if kind in OPEN_MOUTHS:
        lips, teeth = OPEN_MOUTHS[kind]
        return (shape(lips, "#a62c4b") + clip(lips, oval(0, 10, 7, 5.5, TONGUE), teeth)
                + stroke(lips, line, 1.8))
    extra = dict(yum=shape("M0,4.5C1,13 10,11 8,1Z", TONGUE, line, 1.5),
                 tooth=shape("M3,4L6,8.5 7.5,2Z", "#fff", line, 1.2)).get(kind, "")
    return extra + stroke(CLOSED_MOUTHS[kind], line, 2.3)


def _on_each_eye(face, turn, paint):
    """Places paint(side) on both eyes; the one that has turned away is narrower."""
    out = ""
    for side in (-1, 1):
        away = max(0, side * turn)
        x = side * (face.spread - 3 * away) + 8 * turn
        out += at(x, face.level, paint(side), s=face.size, sx=side * face.size * (1 - .17 * away))
    return out


def brows(girl, turn):
    def brow(side):
        kind = ("stern" if side < 0 else "high") if girl.brows == "quirk" else girl.brows
        return stroke(BROWS[kind][0], girl.hair.line, BROWS[kind][1])
    return _on_each_eye(FACES[girl.face], turn, brow)


def draw_face(girl, turn, fringe):
    """The face under the hair. `girl.eyes` is one kind, or "left/right"."""
    face, skin = FACES[girl.face], girl.skin
    outline = turned(face.outline, turn * .7)
    kinds = girl.eyes.split("/")
    ears = (at(side * (56 - 6 * max(0, side * turn)), 9,
               oval(0, 0, 8, 10, skin.base, skin.line, 2.4),
               stroke("M3,-4Q6,0 2,4", skin.shade, 2), sx=side) for side in (-1, 1))
    cheek = glow(36, face.level + 19, 14, "#ff6484", .55, 9)
    nose = (stroke("M1,-3Q4,1 -1,2", skin.line, 1.5, opacity=.55) if face.size < 1
            else oval(0, 0, 1.7, 1.2, skin.line, opacity=.5))
    eyes = _on_each_eye(face, turn, lambda side: _eye(kinds[0 if side < 0 else -1], girl.iris,
                                                      side, -2.6 * turn))
    return group(*ears, shape(outline, skin.base),
                 clip(outline, at(0, 6, shape(fringe, skin.shade)), at(7 * turn, 0, both(cheek))),
                 stroke(outline, skin.line, 2.6), eyes, at(11 * turn, face.mouth - 9, nose),
                 at(9 * turn, face.mouth, _mouth(girl.mouth, skin)))
