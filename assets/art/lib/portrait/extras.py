"""Hats, hairpins, glasses and marks. Each takes the girl and is drawn about her head's middle."""
from lib.kit import (at, both, bow, cel, dot, group, oval, ring, rounded, scallop, shape, star,
                     stroke, sym)
from lib.portrait.face import FACES
from lib.portrait.hair import mass, tie
from lib.portrait.pen import ball, ink, paint, piece, rod, slab, specks

CROWN = "M-70,-34C-72,-100 72,-100 70,-34Q0,-56 -70,-34Z"
BAND = "M-69,-24C-64,-82 64,-82 69,-24L65,-16C54,-67 -54,-67 -65,-16Z"
LOOP = "M0,0C10,-16 29,-14 29,0C29,14 10,16 0,0C-10,-16 -29,-14 -29,0C-29,14 -10,16 0,0Z"


def flower(x, y, r, colour):
    return piece(scallop(x, y, r, r, 6, .5), colour) + ball(x, y, r * .45, "gold")


def _brimmed(colour, band, reach):
    return (piece(f"M{-reach},-36Q-60,-66 0,-66T{reach},-36Q0,-52 {-reach},-36Z", colour)
            + piece("M-54,-54C-54,-104 54,-104 54,-54Q0,-66 -54,-54Z", colour,
                    paint("M-56,-59Q0,-71 56,-59", band, 10)))


def _goggles(girl):
    return rod("M-61,-38Q0,-64 61,-38", "brown", 8) + both(
        ball(19, -53, 16, girl.trim), ball(19, -53, 10.5, "sky"), paint("M15,-55 20,-59", "white"))


def _antennae(girl):
    return both(rod("M64,-4 74,-48", "grey", 3), ball(75, -52, 6, girl.trim),
                slab(56, -12, 17, 38, 8, girl.trim), ink("M65,-2V16", girl.trim))


HATS = dict(
    beret=lambda g: at(-10, -68, rod("M0,-18 2,-25", g.trim), piece(
        "M-52,14C-84,-2 -46,-22 0,-21S78,0 52,14Q0,-2 -52,14Z", g.trim), r=-10),
    cap=lambda g: (piece(CROWN, g.cloth, shape("M-32,-40Q-30,-84 0,-86Q30,-84 32,-40Z", "#fff"))
                   + at(0, -65, piece(star(10), g.trim))
                   + piece("M-56,-38Q0,-64 62,-40Q88,-30 82,-24Q10,-44 -56,-38Z", g.trim)),
    beanie=lambda g: (piece(scallop(0, -86, 10, 9, 7), "white") + piece(CROWN, g.trim)
                      + piece("M-72,-44Q0,-68 72,-44L73,-27Q0,-51 -73,-27Z", g.trim, stroke(
                          "".join(f"M{x},-70V-20" for x in range(-60, 70, 12)), g.trim.shade, 2))),
    straw=lambda g: _brimmed("sand", g.trim, 92),
    bucket=lambda g: _brimmed(g.cloth, g.trim, 80),
    captain=lambda g: (piece("M-56,-48 -70,-74Q0,-106 70,-74L56,-48Z", g.cloth,
                             paint("M-60,-54Q0,-66 60,-54", g.trim, 9)) + ball(0, -75, 7, "gold")
                       + piece("M-57,-48Q0,-62 57,-48Q0,-26 -57,-48Z", "navy")),
    toque=lambda g: (piece(scallop(0, -76, 52, 15, 8), "white")
                     + piece("M-46,-70Q0,-78 46,-70L48,-50Q0,-60 -48,-50Z", "white")),
    witch=lambda g: (piece("M-92,-34Q-60,-66 0,-66T92,-34Q0,-54 -92,-34Z", g.cloth) + piece(
        "M-46,-56Q-30,-98 14,-97Q50,-96 66,-76Q46,-84 34,-80L46,-56Q0,-66 -46,-56Z", g.cloth,
        paint("M-50,-61Q0,-71 50,-61", g.trim, 9))),
    tophat=lambda g: at(-26, -70, piece("M-20,2 -24,-24H24L20,2Z", "navy",
                                        paint("M-24,-5H24", g.trim, 7)),
                        slab(-32, 0, 64, 8, 4, "navy"), r=-18),
    nightcap=lambda g: (piece("M-68,-38C-64,-104 70,-112 84,-20L68,-36Q0,-60 -68,-38Z", g.cloth,
                              specks(g.trim, 8, (-30, -68), (4, -76), (36, -66), (62, -54)))
                        + rod("M-66,-36Q0,-60 66,-36", "white", 11) + ball(83, -14, 9, "white")),
    helmet=lambda g: (piece(CROWN, g.trim, paint("M0,-90V-44", "white", 16))
                      + rod("M-70,-33Q0,-56 70,-33", "slate", 5)),
    bandana=lambda g: (piece("M62,-44Q84,-62 90,-48Q78,-44 70,-40Q88,-36 84,-22Q70,-26 62,-38Z",
                             g.trim) + piece(CROWN, g.trim, specks(
                                 "white", 6, (-44, -56), (-22, -70), (0, -56), (22, -70),
                                 (44, -56)))),
    sweatband=lambda g: (piece("M64,-36Q84,-44 92,-30L72,-28Q84,-18 82,-6Q68,-14 64,-28Z", g.trim)
                         + piece("M-66,-40Q0,-56 66,-40L68,-27Q0,-43 -68,-27Z", g.trim)),
    visor=lambda g: (rod("M-64,-38Q0,-58 64,-38", "white", 9)
                     + piece("M-54,-38Q0,-56 58,-38Q78,-28 72,-22Q0,-40 -54,-38Z", g.trim)),
    frog=lambda g: (both(ball(34, -80, 15, "green"), ball(34, -81, 8.5, "white"),
                         dot(33, -81, 4, "#1d3c3c")) + piece(CROWN, "green")
                    + ink("M-12,-62Q0,-54 12,-62", "green", 2.4)),
    lop=lambda g: piece(BAND, "white") + both(piece(
        "M28,-72C60,-100 92,-60 86,-8C66,-8 66,-62 28,-66Z", "white",
        paint("M62,-64Q78,-48 79,-22", "pink", 7))),
    horns=lambda g: both(ball(56, -48, 18, "sand"),
                         ink("M42,-56C60,-70 72,-42 56,-39Q48,-42 55,-49", "sand", 2.2)),
    headphones=lambda g: (rod("M-68,-6C-78,-102 78,-102 68,-6", "slate", 6)
                          + both(slab(56, -16, 21, 42, 10, g.trim))),
    muffs=lambda g: piece(BAND, g.trim) + both(piece(scallop(63, 4, 13, 17, 8), "white")),
    goggles=_goggles, antennae=_antennae,
    band=lambda g: piece(BAND, g.trim),
    bigbow=lambda g: at(0, -76, bow(g.trim), s=1.1, sx=1.4),
    bows=lambda g: both(at(55, -60, bow(g.trim), r=48, s=.72)),
    garland=lambda g: rod("M-64,-38Q0,-84 64,-38", "pine") + "".join(
        flower(x, -61 + x * x / 170, 8, "white" if i % 2 else g.trim)
        for i, x in enumerate(range(-56, 57, 28))),
    tiara=lambda g: at(0, -68, piece(sym("M0,-25 L10,-9 L24,-17 L21,4 Q10,0 0,0"), "gold"),
                       ball(0, -8, 3.8, "blue")),
    circlet=lambda g: (rod("M-60,-36Q-24,-44 0,-30Q24,-44 60,-36", "gold", 2.5)
                       + piece("M0,-40 7,-30 0,-19 -7,-30Z", "teal")),
    infinity=lambda g: at(0, -77, rod(LOOP, "gold", 6)),
    tuft=lambda g: shape("M-2,-77C-2,-90 -16,-99 -33,-89C-20,-90 -13,-86 -11,-77", g.hair.base,
                         g.hair.line, 3),
    sprout=lambda g: mass("M0,-78Q-20,-78 -23,-90Q-12,-94 -6,-88Q-3,-94 3,-95Q7,-92 7,-87"
                          "Q15,-93 24,-88Q18,-77 0,-78Z", g.hair) + tie(0, -79, 0, g.trim, .75),
    star=lambda g: at(-46, -38, piece(star(12, .56), "gold"), r=-14),
    moon=lambda g: at(-44, -42, piece("M2,-13A13 13 0 1 0 13,5A11 11 0 0 1 2,-13Z", "gold")),
    flower=lambda g: flower(-46, -46, 11, g.trim),
    leaf=lambda g: at(-44, -46, piece("M-14,10Q-16,-12 14,-12Q16,12 -14,10Z", "green"),
                      ink("M-14,10 5,-4", "green")),
    pins=lambda g: rod("M-52,-30 -34,-38M-49,-40 -33,-48", g.trim, 3),
    earrings=lambda g: both(rod(ring(58, 25, 6), "gold", 1.6)))


def _glasses(lens):
    def draw(girl):
        face = FACES[girl.face]
        rim = girl.trim.line
        return at(0, face.level + 1, stroke("M-6,-3Q0,-6 6,-3", rim, 2.6), both(at(
            face.spread - 1, 0, shape(lens, "#fff", opacity=.16), stroke(lens, rim, 2.8))))
    return draw


# These lie on the face and turn with it.
MARKS = dict(
    glasses=_glasses(ring(0, 0, 19)), frames=_glasses(rounded(-19, -14, 38, 29, 7)),
    freckles=lambda g: both(*(dot(x, y, 1.3, g.skin.line, opacity=.55)
                              for x, y in ((24, 28), (30, 27), (29, 32), (36, 29)))),
    mole=lambda g: dot(-22, 33, 1.6, g.skin.line),
    plaster=lambda g: at(-33, 29, cel(rounded(-9, -4, 18, 8, 3), g.skin._replace(base="#fff"), 1.4,
                                      (0, 0)), r=20),
    smudge=lambda g: stroke("M-40,29 -29,27M-37,33 -30,32", g.trim.base, 3.4),
    sticker=lambda g: at(-33, 30, shape(star(5.5), "#ffd23c", "#8a4513", 1)),
    rosy=lambda g: both(oval(35, 28, 8, 5.5, "#ff6484", opacity=.5)),
    seams=lambda g: group(both(stroke("M44,22 34,28V40", g.skin.line, 1.4)), opacity=.5))
