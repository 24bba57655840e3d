"""Three-quarter faces for the full-length figures, drawn boldly enough to read at running size."""
from lib.kit import at, box, clip, dot, fade, glow, mix, oval, ring, shape, stroke

FACE = "M-46,-20C-46,-70 62,-70 62,-14C62,0 66,12 63,24C58,42 36,48 14,48C-20,48 -46,34 -46,-20Z"
LASH = "#33183f"

# An open eye's upper lid, from its inner corner to its outer one.
LIDS = dict(round="M-12,-2C-10,-17 11,-18 15,-2", keen="M-13,1C-9,-11 7,-17 16,-7",
            wide="M-13,-2C-12,-21 13,-21 15,-2", sly="M-13,3C-6,-5 7,-11 16,-8",
            drowsy="M-13,0C-6,-5 8,-5 15,1")
SHUT = dict(happy="M-12,6C-8,-9 9,-9 14,5", shut="M-12,3C-6,11 8,11 14,2",
            squeezed="M13,-7 -9,2 13,9",
            dizzy="M1,2q4,-1 3,-4t-7,-2t-4,9t12,4t6,-14t-17,-5")

# Near eye, far eye, mouth.
MOODS = dict(
    calm=("round", "round", "smile"), blink=("shut", "shut", "smile"),
    glad=("round", "round", "open"), keen=("keen", "keen", "open"),
    resolute=("keen", "keen", "smile"), gasp=("wide", "wide", "oh"),
    yell=("squeezed", "squeezed", "wail"), strain=("squeezed", "keen", "teeth"),
    oof=("squeezed", "squeezed", "smile"), cheer=("happy", "happy", "grin"),
    wink=("round", "happy", "grin"), dizzy=("dizzy", "dizzy", "wobble"),
    asleep=("shut", "shut", "oh"), waking=("drowsy", "drowsy", "oh"),
    worried=("round", "round", "wobble"), smirk=("sly", "sly", "smirk"),
    gloat=("sly", "sly", "grin"))


def _eye(kind, iris, side, look):
    if kind in SHUT:
        return at(0, 0, stroke(SHUT[kind], LASH, 3 if kind == "dizzy" else 4.6), sx=side)
    lid = LIDS[kind]
    white = lid + "C16,9 10,15 1,15C-8,15 -13,10 -12,0Z"
    colour = fade((.15, iris.line), (.5, iris.shade), (.85, iris.base))
    ball = at(look, 0, oval(0, 1, 10.8, 14, colour), oval(0, 10, 6.5, 3.6, iris.light),
              oval(0, 0, 4.8, 6.8, iris.line), dot(-4.5 * side, -4, 4.2, "#fff"),
              dot(5.5 * side, 6, 1.9, "#fff"), s=.8 if kind == "wide" else 1)
    return at(0, 0, shape(white, "#fff"), clip(white, ball), stroke(lid, LASH, 4.2),
              stroke(lid + "l4,-5", LASH, 3), sx=side)


def _mouth(kind, skin):
    line = mix(skin.line, "#5c1630", .5)
    closed = dict(smile="M-7,1Q0,8 7,1", wobble="M-9,5q3,-5 6,0t6,0t6,0", smirk="M-8,3Q3,8 11,-2")
    if kind in closed:
        fang = shape("M3,4L6,10 8.5,2Z", "#fff", line, 1.2) if kind == "smirk" else ""
        return fang + stroke(closed[kind], line, 2.6)
    lips = dict(open="M-8,-1Q0,1 8,-1C8,13 -8,13 -8,-1Z", oh=ring(0, 4, 4, 4.8),
                grin="M-11,-2Q0,1 11,-2C9,14 -9,14 -11,-2Z", wail=ring(0, 4, 8, 7.5),
                teeth="M-10,1Q0,-2 10,1Q11,8 8,8H-8Q-11,8 -10,1Z")[kind]
    teeth = box(-12, -3, 24, dict(grin=6, teeth=12).get(kind, 0), 0, "#fff")
    return (shape(lips, "#a62c4b") + clip(lips, oval(0, 10, 6.5, 5.5, "#ff8e9b"), teeth)
            + stroke(lips, line, 2))


def features(mood, iris, skin):
    near, far, lips = MOODS[mood]
    return (clip(FACE, glow(-8, 31, 15, "#ff6484", .6, 9), glow(55, 30, 14, "#ff6484", .6, 9))
            + at(0, 10, _eye(near, iris, -1, -2), s=1.15)
            + at(46, 10, _eye(far, iris, 1, 1), s=1.15, sx=.84)
            + at(25, 31, _mouth(lips, skin), s=1.1))
