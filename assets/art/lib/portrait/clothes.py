"""Tops, with the neck at (0, 54). Each takes the cloth's ramp and the trim's."""
from lib.kit import (GOLD, RED, VIOLET, at, both, bow, box, cel, dot, fade, group, label, scallop,
                     shape, sparkle, star, stroke, sym)
from lib.portrait.pen import ball, ink, paint, piece, rod, slab, specks

SHOULDERS = sym("M0,59 L12,58 C26,61 42,63 49,76 C54,86 57,110 58,135 L0,135")
SPOTS = ((-36, 78), (-18, 90), (0, 100), (20, 88), (37, 77), (-42, 98), (42, 98), (-20, 112),
         (22, 112))
PATTERNS = dict(
    stripes=lambda t: paint("".join(f"M-60,{y}Q0,{y + 8} 60,{y}" for y in range(70, 140, 12)), t,
                            5),
    spots=lambda t: specks(t, 7, *SPOTS),
    stars=lambda t: "".join(sparkle(x, y, 6, t.base) for x, y in SPOTS),
    blooms=lambda t: "".join(shape(scallop(x, y, 4, 4, 5), t.light) + dot(x, y, 1.8, GOLD.base)
                             for x, y in SPOTS),
    plaid=lambda t: "".join(stroke(d, t.base, 6, opacity=.5) for d in (
        "M-60,76H60M-60,94H60M-60,112H60", "M-38,60V140M-19,60V140M19,60V140M38,60V140")),
    zigzag=lambda t: paint("M-60,88" + "l7.5,-7 7.5,7" * 8, t, 4),
    sleeves=lambda _: both(piece("M31,58H70V140H37Q38,80 31,58Z", "white")))


def _crew(c):
    return rod("M-14,60Q0,73 14,60", c)


def _shirt_collar(c):
    return both(piece("M0,68 12,56 25,62 16,78Z", c))


def _buttons(c, x=0):
    return "".join(dot(x, y, 2.8, c.base, c.line, 1.4) for y in (84, 96, 108))


def _shirt_front(c):
    return piece("M-15,60Q0,72 15,60L10,135H-10Z", c)


def _lapels(c):
    return both(piece("M14,57 29,62 24,73 29,77 7,104Q8,80 14,57Z", c))


def _crossed(c):
    return piece("M-12,56 -21,60 2,87 9,77Z", c) + piece("M12,56 22,60 -18,112H-31Z", c)


def _scarf(_, t):
    return (piece("M8,70Q26,82 26,102L17,98 9,104Q10,86 0,74Z", t)
            + piece(sym("M0,60 Q16,60 25,54 C35,58 34,68 28,72 Q16,80 0,80"), t,
                    stroke("M-24,64Q-6,75 18,67", t.shade, 2)))


def _cape(_, t):
    wing = "M0,72L12,52L50,26L78,24Q66,35 69,48Q54,50 51,63Q36,62 26,71Z"
    return (both(piece("M6,68Q30,58 50,68Q62,76 64,88Q40,92 24,80Z", VIOLET),
                 stroke("M28,78Q42,87 59,84", GOLD.base, 2.4),
                 shape(wing, fade(t.line, t.shade), GOLD.line, 5), stroke(wing, GOLD.base, 2))
            + ball(0, 73, 9.5, GOLD) + ball(0, 73, 5, RED))


def _armour(c, t):
    return (both(piece("M28,66Q54,56 62,88Q40,92 30,80Z", c, paint("M28,80Q44,92 64,85", t, 6)))
            + _crew(t) + at(0, 90, piece(star(10), t)))


TOPS = dict(
    tee=lambda c, t: _crew(t),
    scarf=_scarf, cape=_cape, armour=_armour,
    blouse=lambda c, t: (both(piece("M0,66L13,58Q24,59 31,63C32,80 8,86 0,66Z", "white"))
                         + at(0, 75, bow(t), s=.42) + dot(0, 94, 2.8, t.base, t.line, 1.4)),
    sailor=lambda c, t: (both(piece("M0,84L12,57Q28,60 42,67Q28,82 0,84Z", t),
                              paint("M8,79Q24,76 34,67", "white", 1.8))
                         + at(0, 86, bow(RED), s=.55)),
    hoodie=lambda c, t: both(rod("M10,76Q12,86 11,95", t, 2.5),
                             piece("M0,70Q12,64 16,53C34,48 46,58 41,68Q24,83 0,77Z", c)),
    overalls=lambda c, t: (both(piece("M19,60L31,63 28,90H17Z", t)) + slab(-30, 83, 60, 56, 5, t)
                           + both(ball(22, 90, 3.4, GOLD)) + _crew(c)),
    apron=lambda c, t: (both(rod("M19,61 16,82", t)) + piece("M-21,80H21L28,138H-28Z", t)
                        + ink("M-9,92H9V98Q0,108 -9,98Z", t) + _shirt_collar(c)),
    kimono=lambda c, t: _crossed(t),
    polo=lambda c, t: (box(-5, 66, 10, 26, 3, c.shade, c.line, 2)
                       + specks("white", 4, (0, 78), (0, 86)) + _shirt_collar(t)),
    mandarin=lambda c, t: (stroke("M0,68Q6,84 32,86", t.light, 3)
                           + rod("M8,83 16,76M20,90 25,80", t, 2.6)
                           + both(piece("M0,63Q8,61 14,55L17,64Q8,72 2,70Z", t))),
    jersey=lambda c, t: (both(paint("M22,62Q44,66 50,96", t, 5))
                         + rod("M-14,59 0,75 14,59", t) + label(0, 101, "8", 24, t.base, None)),
    track=lambda c, t: (both(paint("M22,63Q44,66 50,110", t, 6)) + rod("M0,70V135", t, 2)
                        + both(piece("M0,68 14,54 21,62 3,77Z", c))),
    blazer=lambda c, t: (_shirt_front("white") + piece("M-4,69H4L3,75 6,96 0,103 -6,96 -3,75Z", t)
                         + _lapels(c)),
    coat=lambda c, t: _shirt_front(t) + _lapels(c) + ink("M26,92H40", c),
    cardigan=lambda c, t: (_shirt_front(t) + both(rod("M16,60Q12,84 5,96V135", c, 5))
                           + _shirt_collar("white")),
    sweater=lambda c,
    t: slab(-18, 60, 36, 14, 6, c, stroke("M-9,60V74M0,60V74M9,60V74", c.shade, 2)),
    bowtie=lambda c, t: (_shirt_front("white") + _buttons(t) + _lapels(c)
                         + at(0, 72, bow(t), s=.52)),
    kerchief=lambda c, t: (_buttons(c, -14) + piece("M-19,58Q0,70 19,58L22,66 0,88 -22,66Z", t,
                                                    specks("white", 3, (-9, 70), (9, 70),
                                                           (0, 78)))),
    ruff=lambda c, t: _buttons(t) + piece(scallop(0, 69, 29, 9, 12), t),
    parka=lambda c, t: rod("M0,74V135", c, 2) + piece(scallop(0, 68, 36, 10, 11), t),
    shawl=lambda c, t: (both(piece("M0,76 13,58Q48,60 57,88Q24,100 0,76Z", t,
                                   paint("M4,78Q28,95 56,83", GOLD, 2.5))) + ball(0, 76, 6, GOLD)),
    robot=lambda c, t: (both(ball(44, 80, 14, t)) + _crew(t) + slab(-17, 80, 34, 20, 5, "navy")
                        + paint("M-11,91H-6L-3,85 2,95 5,90H11", "green", 2)))


def draw_top(girl, neck_width, outline=SHOULDERS):
    """`girl.top` names a top, with an optional pattern after a plus."""
    top, _, pattern = girl.top.partition("+")
    cloth, skin = girl.cloth, girl.skin
    inside = PATTERNS[pattern](girl.trim) if pattern else ""
    if outline == SHOULDERS:
        inside += both(stroke("M37,88L39,135", cloth.line, 2, opacity=.5))
    neck = f"M{-neck_width},30V60Q0,73 {neck_width},60V30Z"
    return group(cel(outline, cloth, 3, (-5, 0), inside), shape(neck, skin.shade, skin.line, 2.2),
                 TOPS[top](cloth, girl.trim))
