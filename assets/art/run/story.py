"""The clock of time travel, Infinity's barriers, and a bar of the number that opens level 24."""
import math

from lib.kit import (CREAM, GOLD, PINK, VIOLET, at, blur, box, cel, clip, dot, fade, label, oval,
                     radial, ring, rounded, shape, sparkle, stroke)

NUMERALS = "XII I II III IV V VI VII VIII IX X XI".split()
BARRIER_FRAMES = 6


def around(count, draw_one):
    return "".join(at(0, 0, draw_one(i), r=360 * i / count) for i in range(count))


def whirl():
    def arm(index):
        turns = [(30 + 18 * i, i * .085) for i in range(54)]
        edge = [(r * math.cos(a), r * math.sin(a)) for r, a in turns]
        back = [(r * math.cos(a + .3), r * math.sin(a + .3)) for r, a in reversed(turns)]
        d = "M" + " ".join(f"{x:.0f},{y:.0f}" for x, y in edge + back) + "Z"
        return shape(d, (PINK.base, VIOLET.light)[index % 2], opacity=.3)

    depths = radial((0, "#fff3ff", .95), (.2, VIOLET.base, .93), (.7, "#2a1560", .95))
    stars = "".join(sparkle(330 * math.sin(i * 2.4), 46 * i - 660, 7 + i % 4 * 4) for i in range(30))
    return oval(0, -60, 1000, 1000, depths) + at(0, -60, blur(4, around(8, arm))) + stars


def dial():
    teeth = around(24, lambda _: cel(rounded(-20, -312, 40, 50, 9), GOLD, 5))
    studs = around(12, lambda _: dot(0, -258, 8, GOLD.light, GOLD.line, 3))
    return teeth + cel(ring(0, 0, 284), GOLD, 6, (-7, -9), rim=7) + studs


def clock_face():
    ticks = around(60, lambda i: stroke(f"M0,-222v{18 if i % 5 == 0 else 8}", VIOLET.shade, 4))
    hours = around(12, lambda i: label(0, -160, NUMERALS[i], 38, VIOLET.line, None))
    return (cel(ring(0, 0, 236), CREAM, 6, (7, 10)) + ticks + hours
            + dot(0, 0, 128, VIOLET.light, opacity=.35))


def hands():
    def hand(length):
        tip = length - 52
        return cel(f"M-9,34 -7,{-tip} -24,{-tip - 8} 0,{-length} 24,{-tip - 8} 7,{-tip} 9,34Z",
                   VIOLET, 5)

    return hand(200) + at(0, 0, hand(138), r=125) + cel(ring(0, 0, 24), GOLD, 5, rim=3)


def barrier(phase):
    pane = rounded(-29, -94, 58, 188, 14)
    sheen = at(0, 150 - 300 * phase, box(-60, -16, 120, 32, 0, "#fff", opacity=.45), r=-25)
    loop = "M0,0C26,-24 20,-46 0,-46C-20,-46 -26,-24 0,0C26,24 20,46 0,46C-20,46 -26,24 0,0Z"
    glass = fade((0, "#ff6bd6", .9), (.5, "#a24bf0", .72), (1, "#ff6bd6", .9), across=True)
    return (shape(pane, glass) + clip(pane, sheen) + stroke(loop, "#ffe3fa", 6)
            + sparkle(0, -72, 9) + sparkle(0, 72, 9) + stroke(pane, PINK.line, 5))


def bar():
    d = "M-80,0 -58,-22H58L80,0 58,22H-58Z"
    return blur(6, shape(d, GOLD.shade)) + cel(d, GOLD, 0, (0, -6), rim=5)


def draw(sheet):
    for frame in range(BARRIER_FRAMES):
        sheet.add(f"Story/barrier{frame}", 64, 192, barrier(frame / BARRIER_FRAMES),
                  origin="centre")
    sheet.add("Story/bar", 200, 76, bar(), origin="centre")
    sheet.new_page()
    sheet.add("Story/whirl", 720, 1400, whirl(), origin="centre", scale=.5)
    sheet.add("Story/dial", 640, 640, dial(), origin="centre", scale=1)
    sheet.add("Story/clockFace", 490, 490, clock_face(), origin="centre", scale=1.25)
    sheet.add("Story/hands", 420, 420, hands(), origin="centre", scale=1.25)
