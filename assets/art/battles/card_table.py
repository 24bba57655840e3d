"""The tent where cards are played, its table and the marks on it."""
from lib.kit import (BLUE, GOLD, INK, PINK, TEAL, WOOD, at, box, cel, dot, fade, glow, group, label,
                     radial, shape, stroke)
from lib.playing_cards import SUITS, suit

HEIGHT = 1600
TABLE_WIDTH, TABLE_HEIGHT = 1100, 1060


def lights(y, sag):
    bulbs = ""
    for i in range(9):
        t = (i + .5) / 9
        x, drop = 720 * t, y + 4 * sag * t * (1 - t) + 12
        colour = (GOLD, PINK, TEAL, BLUE)[i % 4]
        bulbs += glow(x, drop, 44, colour.light, .55) + dot(x, drop, 10, colour.light)
    return stroke(f"M0,{y}Q360,{y + 2 * sag} 720,{y}", INK, 3) + bulbs


def room():
    folds = (box(x, 0, 90, HEIGHT, 0, fade("#4a2a78", "#7443a0", "#55308a", across=True))
             for x in range(0, 720, 90))
    swags = (shape(f"M{x},0V110Q{x + 90},230 {x + 180},110V0Z", fade("#842561", "#d6487f"),
                   GOLD.shade, 6) for x in range(0, 720, 180))
    return group(*folds, glow(500, 500, 420, "#ffcf8a", .55), *swags, lights(270, 60),
                 box(0, 600, 720, 1000, 0, fade((0, INK, 0), (.3, INK, .8), (1, INK, .9))))


def table():
    def top(inset):
        right = TABLE_WIDTH - inset
        return (f"M{inset},{TABLE_HEIGHT + 20}V{260 + inset * .4}Q{inset},{inset + 4} 420,"
                f"{inset + 4}H680Q{right},{inset + 4} {right},{260 + inset * .4}"
                f"V{TABLE_HEIGHT + 20}Z")

    felt = radial((0, "#35b98c"), (.6, "#1f9478"), (1, "#14655f"))
    emblems = (at(400 + 100 * i, 880, shape(d, "#fff", opacity=.12), s=1.3)
               for i, (d, _) in enumerate(SUITS))
    return group(cel(top(4), WOOD._replace(base=WOOD.shade, light=WOOD.base), 4, (0, 0), rim=9),
                 shape(top(40), felt, WOOD.line, 5), stroke(top(48), INK, 12, opacity=.18),
                 stroke(top(66), GOLD.base, 3, opacity=.5, stroke_dasharray="14 10"), *emblems)


def tie_break():
    return group(box(-96, -20, 192, 40, 20, "#fff", INK, 3), at(-70, 0, suit(3, 0), s=.5),
                 label(16, 8, "Tiebreak", 23, INK, None))


def draw(sheet):
    sheet.add("CardTable/room", 720, HEIGHT, room(), scale=1, alone=True)
    sheet.add("CardTable/table", TABLE_WIDTH, TABLE_HEIGHT, table(), scale=1.25, alone=True)
    place = (box(-94, -90, 188, 180, 20, INK, opacity=.16)
             + box(-94, -90, 188, 180, 20, "none", GOLD.light, 3, opacity=.55))
    sheet.add("CardTable/place", 196, 188, place, origin="centre")
    sheet.add("CardTable/tieBreak", 200, 48, tie_break(), origin="centre")
