"""Playing cards, about their middle."""
from lib.kit import (CREAM, GOLD, HEART, INK, VIOLET, at, box, cel, clip, dot, group, label, ramp,
                     rounded, shape, star, stroke, sym)

WIDTH, HEIGHT = 140, 198
RANKS = "2 3 4 5 6 7 8 9 10 J Q K A".split()
CLUB = ("M-8,-3A13 13 0 1 1 8,-3A13 13 0 1 1 3,13Q4,21 11,25H-11Q-4,21 -3,13"
        "A13 13 0 1 1 -8,-3Z")
SPADE = sym("M0,-26 C8,-14 25,-7 25,6 C25,19 9,20 3,12 Q4,21 11,25 L0,25")
# From the weakest up. Four colours tell them apart at a glance.
SUITS = ((CLUB, ramp("7ddb9a 1f8f5a 17694c 124030")),
         (sym("M0,-27 Q9,-11 22,0 Q9,11 0,27"), ramp("ffd28a f57a1f d9561e 7d3020")),
         (HEART, ramp("ff9d94 f0364f c42450 751a3f")),
         (SPADE, ramp("8f94d8 3a3a86 28285e 1e1a48")))
CROWNS = dict(J="M-19,0Q-20,-12 -30,-10Q-20,-34 0,-12Q20,-34 30,-10Q20,-12 19,0Z",
              Q="M-20,0 -26,-20Q-12,-8 0,-30Q12,-8 26,-20L20,0Z",
              K="M-22,0 -28,-30 -13,-17 0,-36 13,-17 28,-30 22,0Z")
OUTLINE = rounded(-67, -96, 134, 192, 14)


def suit(number, outline=2.2):
    d, colour = SUITS[number]
    return cel(d, colour, outline, (-2, -3), rim=2)


def face(card):
    """The index stays within the left half, which is all that shows of a covered card."""
    rank, number = RANKS[card // 4], card % 4
    colour = SUITS[number][1]
    x, squeeze = (-31, .68) if rank == "10" else (-33, 1)
    index = at(x, -42, label(0, 0, rank, 58, colour.base, None), sx=squeeze)
    wash = shape("M70,-40Q-10,0 -40,100H70Z", GOLD.base if rank == "A" else colour.light,
                 opacity=.75 if rank == "A" else .3)
    crown = at(26, 14, cel(CROWNS[rank], GOLD, 2.6, (-2, -2))) if rank in CROWNS else ""
    return group(cel(OUTLINE, CREAM._replace(base="#fff", line=INK), 3.5, (-3, -4), wash), index,
                 at(-34, -10, suit(number, 0), s=.85), at(26, 50, suit(number), s=1.3), crown)


def back():
    field = rounded(-56, -85, 112, 170, 8)
    lattice = "".join(f"M{x},-90l180,180M{-x},-90l-180,180" for x in range(-240, 80, 28))
    return group(box(-67, -96, 134, 192, 14, "#fff", INK, 5), shape(field, VIOLET.shade),
                 clip(field, stroke(lattice, VIOLET.base, 5)),
                 dot(0, 0, 38, INK, GOLD.base, 5), cel(star(27), GOLD, 0))
