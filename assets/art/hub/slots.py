"""What fills the hub's grid: cards, doors, locks and reels."""
from lib.icons import ICONS, STEEL, padlock
from lib.kit import (BLUE, CREAM, GOLD, GREEN, INK, ORANGE, PINK, RED, STONE, TEAL, VIOLET, WHITE,
                     WOOD, at, both, box, cel, clip, dot, fade, gem, glow, group, mix,
                     oval, ramp, rays, ring, rounded, scallop, shape, sparkle, star, stroke, tube)
from lib.portrait.bust import PIXELS_PER_UNIT, WINDOW

# A slot's pictures share one frame, so that they line up when put on the same point.
SLOT = rounded(-104, -125, 208, 250, 26)
FRAME = (216, 266)
PANE = rounded(-88, -113, 176, 176, 18)
ARCH = "M-52,0V-92A52 52 0 0 1 52,-92V0Z"
DOOR_SILL = 59
GLASS = rounded(-50, -73, 88, 112, 12)
SYMBOL_PITCH = 66
SPIN_FRAMES = 8
MARBLE = ramp("f3efff cfc6f5 a295dc 35204f")
PALE_GOLD = GOLD._replace(base=GOLD.light, shade=GOLD.base)
TINTABLE = ramp("ffffff ffffff c4c4c4 4a4a4a")
TILES = dict(Pink=PINK, Blue=BLUE, Green=GREEN, Gold=GOLD, Teal=TEAL, Violet=VIOLET, Orange=ORANGE)


def card(c):
    return at(0, 6, shape(SLOT, INK, opacity=.3)) + cel(SLOT, c._replace(line=INK), 3.5, (0, -6),
                                                        rim=3)


def tile(c):
    twinkles = (sparkle(*s) for s in ((-84, -80, 8), (86, 80, 6), (-86, 72, 7), (84, -86, 5)))
    return clip(WINDOW, shape(WINDOW, fade(mix(c.light, c.base, .45), c.light)),
                rays(0, 10, 170, 12, "#fff", .2), glow(0, 0, 110, "#fff", .6), *twinkles)


def alcove(*sky):
    if not sky:
        return (shape(SLOT, fade((0, "#fff", .14), (1, "#fff", .34)))
                + stroke(SLOT, "#fff", 3, opacity=.7))
    return (clip(SLOT, shape(SLOT, fade(*sky)), glow(0, -15, 130, "#fffbe0"),
                 rays(0, -9, 190, 12, "#fff", .3))
            + stroke(SLOT, "#fff", 4) + sparkle(76, -87, 14) + sparkle(-85, -15, 9))


def doorway(frame, *inside, front=""):
    joints = (at(0, -92, stroke("M0,-52V-66", frame.line, 2.4, opacity=.6), r=turn)
              for turn in (-90, -62, -34, 34, 62, 90))
    puff = cel(scallop(0, 0, 27, 14, 7, .55), WHITE._replace(shade="#e6d6fb"), 0, (-1, -6))
    stones = "M-66,0V-92A66 66 0 0 1 66,-92V0H52V-92A52 52 0 0 0 -52,-92V0Z"
    return at(0, DOOR_SILL, cel(stones, frame, 3.2, (-3, -2), rim=3),
              *joints, both(stroke("M52,-60H66M52,-30H66", frame.line, 2.4, opacity=.6)), *inside,
              stroke(ARCH, frame.line, 3.2), cel("M-13,-165H13L9,-140H-9Z", frame, 3, (-2, -2)),
              cel(rounded(-73, -3, 146, 15, 5), frame, 3, (0, -5)), front,
              at(0, 26, puff, sx=2), both(at(62, 16, puff)))


def leaf(c, strap):
    straps = (box(-54, y, 108, 10, 0, strap.base, strap.line, 2.2)
              + both(dot(42, y + 5, 2.2, strap.light), dot(28, y + 5, 2.2, strap.light))
              for y in (-108, -32))
    return shape(ARCH, fade(c.base, c.shade)) + clip(
        ARCH, stroke("M-26,0V-150M0,0V-150M26,0V-150", c.line, 2.2, opacity=.5), *straps,
        stroke(ARCH, c.line, 14, opacity=.22))


def gold_door():
    shine = shape("M-60,-70 30,-160H56L-60,-44ZM-60,-32 60,-152V-144L-60,-24Z", "#fff", opacity=.4)
    emblem = at(0, -66, cel(ring(0, 0, 27), ORANGE, 3, (-2, -3)),
                cel(star(20), PALE_GOLD, 2.6, (-1, -3)))
    return doorway(PALE_GOLD, leaf(GOLD, ORANGE), clip(ARCH, shine), emblem)


def open_door():
    beyond = clip(ARCH, shape(ARCH, fade("#8fe3ff", "#fffbd6", "#fff")),
                  rays(6, -50, 130, 10, "#fff", .55),
                  shape("M-52,-16Q-10,-44 52,-22V0H-52Z", GREEN.light), glow(6, -56, 56, "#fff"),
                  at(8, -72, cel(star(20, .55), GOLD, 2.8, (-2, -3)), r=10))
    boards = (stroke("M-63,-130V10M-74,-140V14", WOOD.line, 2, opacity=.45)
              + stroke("M-50,-96 -86,-108M-50,-26 -86,-20", STONE.base, 8))
    swung = cel("M-52,0V-92Q-54,-130 -84,-140V14Z", WOOD, 3.2, (3, 0), boards)
    return doorway(WHITE, beyond, front=swung + dot(-77, -60, 4.5, GOLD.base, GOLD.line, 2))


def prison_door():
    bars = "".join(f"M{x},0V-150" for x in range(-39, 40, 26)) + "M-52,-100H52M-52,-28H52"
    return doorway(STONE, clip(ARCH, tube(bars, STONE.light, STONE.line, 6, 2.4)),
                   at(0, -22, padlock(), s=.7))


def reel_symbols():
    door = at(0, 27, cel(ARCH, WOOD, 8, (-8, 0)), dot(26, -58, 9, GOLD.base, GOLD.line, 5), s=.38)
    friend = group(cel(ring(0, -1, 27, 25), PINK, 3), oval(0, 7, 20, 16, "#ffe9d8", PINK.line, 2),
                   shape("M-22,2Q-20,-20 0,-20T22,2Q8,0 3,-9Q-6,2 -22,2Z", PINK.base),
                   both(oval(9, 7, 2.8, 4, INK)), stroke("M-4,14Q0,18 4,14", PINK.line, 2))
    miss = tube("M-16,-16 16,16M16,-16 -16,16", MARBLE.shade, INK, 9)
    return dict(Idle=at(0, 0, gem(), s=.9), Door=door, Miss=miss, Girl=friend)


def drum(position, moving):
    """The drum with symbol number `position` in the middle of the glass."""
    symbols = list(reel_symbols().values())
    shown = (at(-6, -17 + (position - i) * SYMBOL_PITCH, symbols[i % len(symbols)],
                s=1.15 if moving else 1, sx=1) for i in range(int(position) - 1, int(position) + 3))
    streaks = stroke("M-36,-66V10M-14,-40V36M6,-70V-8M26,-44V30", "#fff", 4, opacity=.6)
    curve = fade((0, VIOLET.shade, .55), (.24, VIOLET.base, 0), (.76, VIOLET.base, 0),
                 (1, VIOLET.shade, .55))
    return clip(GLASS, shape(GLASS, "#fff"), *shown, streaks if moving else "", shape(GLASS, curve))


def reel(position, moving=False):
    places = ([(x, y) for x in (-63, 51) for y in range(-67, 40, 25)]
              + [(x, -88) for x in range(-46, 46, 20)])
    bulbs = (dot(x, y, 4.2, "#fff" if (i + int(position * 2)) % 2 else GOLD.base, RED.line, 1.5)
             for i, (x, y) in enumerate(places))
    knob = 40 if moving else -49
    lever = tube(f"M62,1H74V{knob}", STEEL, INK, 5, 2.4) + cel(ring(74, knob, 9.5), GOLD, 2.6,
                                                               (-1, -3))
    cabinet = clip(PANE, shape(PANE, fade(VIOLET.shade, PINK.base)),
                   rays(0, -17, 160, 12, "#fff", .16),
                   lever, cel(rounded(-74, -100, 136, 180, 26), RED, 3.4, (-4, 0), rim=4), *bulbs,
                   drum(position, moving), tube(GLASS, GOLD.base, GOLD.line, 4.5, 2.2),
                   shape("M-54,-26 -41,-17 -54,-8ZM42,-26 29,-17 42,-8Z", GOLD.base, GOLD.line,
                         2.4))
    return card(CREAM) + cabinet + stroke(PANE, INK, 3)


def chat_bubble(c, *inside):
    d = "M-10,-26H10Q29,-26 29,-6T10,15H0L-16,27 -13,15Q-29,13 -29,-6T-10,-26Z"
    return cel(d, c._replace(line=INK), 3.2, (-1, -4)) + at(0, -6, *inside)


def pointer():
    glove = ("M-9,-4V-38A8 8 0 0 1 7,-38V-16Q30,-16 32,-2C33,14 26,22 22,30H-8C-14,20 -28,10 -30,0"
             "Q-26,-12 -9,4Z")
    return (cel(glove, WHITE._replace(line=INK), 3.5,
                inside=stroke("M7,-16V-4M19,-13V-2", INK, 2.4))
            + cel(rounded(-13, 28, 40, 14, 6), PINK, 3.2))


def draw(sheet):
    def add(name, size, *parts):
        sheet.add(f"Hub/{name}", *size, *parts, origin="centre")

    slots = dict(
        card=card(CREAM), cardGold=card(PALE_GOLD), alcove=alcove(),
        alcoveGold=alcove("#ff8f5e", "#ffc75a"), alcoveOpen=alcove("#3fa8ff", "#6fe8f0"),
        door=doorway(MARBLE, leaf(WOOD, STONE)), doorGold=gold_door(), doorOpen=open_door(),
        reelIdle=reel(0))
    for name, picture in slots.items():
        add(name, FRAME, picture)
    add("lock", (112, 128), at(0, 8, padlock(TINTABLE), s=1.67))
    add("lockGold", (112, 128), at(0, 8, padlock(GOLD), s=1.67))
    add("badge", (52, 52), cel(ring(0, 0, 23), TINTABLE._replace(line=INK), 3.2, (0, -4)))
    sheet.add("Hub/plate", 72, 58, cel(rounded(2, 2, 68, 54, 27), TINTABLE._replace(
        shade="#e2e2e2", line=INK), 4, (0, -6)), border=(30, 27, 30, 29))
    add("chatBubble", (64, 64), chat_bubble(WHITE, *(dot(x, 0, 3.8, INK) for x in (-12, 0, 12))))
    add("chatBubbleNew", (64, 64), chat_bubble(PINK, at(0, 0, ICONS["alert"](), s=.62)))
    add("pointer", (80, 100), pointer())

    sheet.new_page()  # These are drawn enlarged.
    for name, c in TILES.items():
        add(f"tile{name}", (128, 128), at(0, 0, tile(c), s=PIXELS_PER_UNIT))
    add("tileFrame", (136, 136), at(0, 0, stroke(WINDOW, INK, 3.5), s=PIXELS_PER_UNIT))

    sheet.new_page()
    for position, name in enumerate(reel_symbols()):
        if position:
            add(f"reel{name}", FRAME, reel(position))
    for frame in range(SPIN_FRAMES):
        add(f"reelSpin{frame}", FRAME, reel(frame / 2, moving=True))
    sheet.add("Hub/prisonDoor", 420, 460, at(0, 0, prison_door(), s=2), origin="centre", alone=True)
