"""Pickups, keys, boxes, moving platforms and the little clouds that go with them."""
from lib import treasures
from lib.bendy import step, swell
from lib.frames import Reach, add_frames, add_picture, cycle, square
from lib.kit import (GOLD, GREY, INK, ORANGE, RED, STONE, TEAL, WOOD, at, both, box, cel, clip, dot,
                     glow, oval, ramp, ring, rounded, scallop, shape, sparkle, stroke, tube)

STEEL = ramp("ffffff d9dff5 9aa2d6 35204f")
IRON = ramp("b4b9d6 7f84a8 5c607c 222138")


def crate():
    panel = rounded(20, 20, 88, 88, 3)
    corner = (shape("M-62,-34V-54Q-62,-62 -54,-62H-34V-44H-44V-34Z", STEEL.base, STONE.line, 3)
              + dot(-52, -52, 3, STONE.base))
    planks = (stroke("M42,20v88M64,20v88M86,20v88", WOOD.line, 2.5, opacity=.6)
              + stroke("M20,24H108M24,20V108M20,116 116,20", WOOD.line, 12, opacity=.25)
              + tube("M14,114 114,14", WOOD.base, WOOD.line, 20, 3)
              + stroke("M14,103 103,14", WOOD.light, 3.5))
    grain = stroke("M46,12H74M56,117H84M11,52V78M117,46V70M46,84 62,68M72,60 86,46", WOOD.shade,
                   2.2)
    return (cel(rounded(2, 2, 124, 124, 8), WOOD, 4, (-4, -5), rim=5) + shape(panel, WOOD.shade)
            + clip(panel, planks) + stroke(panel, WOOD.line, 3) + grain
            + "".join(at(64, 64, corner, r=turn) for turn in range(0, 360, 90)))


def slab(body, deck):
    """128 x 64; only its middle stretches, so all the detail is at the ends."""
    hull = "M4,10H124V36Q124,62 98,62H30Q4,62 4,36Z"
    cap = (box(44, 12, 9, 52, 0, GOLD.base, GOLD.line, 2.4)
           + dot(36, 39, 4, body.light, body.line, 2))
    inside = box(0, 20, 128, 8, 0, body.line, opacity=.28) + at(64, 0, both(cap))
    return (cel(hull, body, 4, (0, -9), inside)
            + cel(rounded(2, 2, 124, 20, 9), deck, 4, (0, -5),
                  stroke("M14,8H114", deck.light, 3.4)))


def crusher():
    rivets = "".join(dot(x, y, 4.5, STEEL.base, IRON.line, 2) for x in (16, 112) for y in (16, 90))
    band = box(0, 102, 128, 26, 0, RED.base, IRON.line, 3) + box(0, 118, 128, 10, 0, RED.shade)
    return (cel(rounded(2, 2, 124, 124, 12), IRON, 4, (-6, 0), band, rim=6)
            + box(27, 26, 74, 64, 8, IRON.shade, IRON.line, 2.6) + rivets)


def cog():
    teeth = "".join(at(0, 0, box(-6, -29, 12, 14, 3, GOLD.shade, GOLD.line, 2.6), r=turn)
                    for turn in range(0, 360, 45))
    return (teeth + cel(ring(0, 0, 21), GOLD, 3, (0, 0), dot(0, 0, 13, GOLD.shade))
            + dot(0, 0, 6, RED.base, RED.line, 2.4))


def badge(sign):
    return dot(0, 0, 15, "#fff7e8", INK, 3) + stroke(sign, INK, 3.2)


def propeller(phase):
    span = 18 + 20 * abs(swell(phase / 2))
    return (stroke("M0,-4V12", INK, 6) + oval(0, 13, 40, 6, "#fff", opacity=.45)
            + both(oval(span / 2, 13, span / 2, 4.2, STEEL.base, STEEL.line, 2.4))
            + dot(0, 13, 5, RED.base, RED.line, 2.4))


def puff(age, colour):
    lumps = ((-16 - 14 * age, -7, 9), (16 + 14 * age, -7, 9), (0, -11 - 10 * age, 12))
    return "".join(cel(scallop(x, y, r * (1.15 - age), r * (1.15 - age), 6), colour, 0, (-1, -2))
                   for x, y, r in lumps)


def burst(age):
    points = (step((0, 0), angle, (22 + 34 * age ** .6) * (1 if angle % 90 else .8))
              for angle in range(0, 360, 45))
    halo = dot(0, 0, 16 + 30 * age, "none", "#fff", 7 * (1 - age), opacity=1 - age)
    return halo + "".join(sparkle(x, y, 15 * (1.1 - age), GOLD.light if i % 2 else "#fff")
                          for i, (x, y) in enumerate(points))


def add_treasures(sheet):
    add_frames(sheet, "Prop/coin", square(42), cycle(treasures.spinning_coin, 8))
    add_frames(sheet, "Prop/gem", square(58), cycle(treasures.glinting_gem, 8))
    add_frames(sheet, "Prop/life", square(58), cycle(treasures.life, 6))
    add_frames(sheet, "Prop/keyGlow", square(72),
               [glow(0, 0, 72, "#fff", .85) + art
                for art in cycle(treasures.twinkles, 6, reach=44)],
               scale=1)
    add_picture(sheet, "Prop/bow", Reach(32, 54, 32, 54), treasures.kizuna_bow())
    for name, colour in (("Red", RED), ("Yellow", GOLD)):
        add_picture(sheet, "Prop/key" + name, Reach(26, 96, 26, 2),
                    at(0, -48, treasures.level_key(colour)))
        add_picture(sheet, "Prop/bigKey" + name, Reach(120, 64, 120, 64),
                    at(0, 0, treasures.level_key(colour), r=90, s=2.4))
    add_picture(sheet, "Prop/bigBow", Reach(96, 162, 96, 162),
                at(0, 0, treasures.kizuna_bow(), s=3))


def add_platforms(sheet):
    snow = ramp("ffffff fff7e8 f1dcc6 7a4a4f")
    for name, body, deck in (("platform", TEAL, WOOD), ("sinking", ORANGE, snow),
                             ("spiked", IRON, RED)):
        sheet.add("Prop/" + name, 128, 64, slab(body, deck), border=(36, 30, 36, 28))
    sheet.add("Prop/crusher", 128, 128, crusher(), border=(38, 38, 38, 48))
    add_picture(sheet, "Prop/spike", Reach(17, 6, 17, 30),
                cel("M-14,-4H14V0L2,25Q0,28 -2,25L-14,0Z", STEEL, 3, (-9, 0)))
    add_picture(sheet, "Prop/cog", square(32), cog())
    add_frames(sheet, "Prop/propeller", Reach(42, 8, 42, 22), cycle(propeller, 4))
    across = "M-9,0H9M-5,-4 -9,0 -5,4M5,-4 9,0 5,4"
    signs = dict(Across=across, Upright="M0,-9V9M-4,-5 0,-9 4,-5M-4,5 0,9 4,5",
                 Sway="M-7,7 7,-7M0,-7H7V0M0,7H-7V0", Down="M-6,-7 0,-2 6,-7M-6,1 0,7 6,1")
    for name, sign in signs.items():
        add_picture(sheet, "Prop/badge" + name, square(18), badge(sign))


def draw(sheet):
    add_treasures(sheet)
    sheet.new_page()  # A crusher's cog may be drawn enlarged.
    add_platforms(sheet)
    sheet.add("Prop/box", 128, 128, crate(), scale=3)
    sheet.new_page()  # These may be drawn enlarged.
    dust = ramp("ffffff ffffff e4e6fa e4e6fa")
    add_frames(sheet, "Prop/dust", Reach(40, 30, 40, 8), cycle(puff, 6, colour=dust))
    add_frames(sheet, "Prop/smoke", Reach(40, 30, 40, 8), cycle(puff, 6, colour=GREY))
    add_frames(sheet, "Prop/burst", square(60), cycle(burst, 6))
