"""Panels, buttons and the other nine-slice pieces that every screen is built from."""
from lib.kit import (BLUE, CREAM, GOLD, GREEN, GREY, INK, NAVY, ORANGE, PINK, RED, TEAL, VIOLET,
                     WHITE, at, blur, both, box, cel, clip, dot, fade, group, mix, oval, ring,
                     rounded, shape, star, stroke)

COLOURS = dict(Gold=GOLD, Red=RED, Pink=PINK, Blue=BLUE, Green=GREEN, Teal=TEAL, Violet=VIOLET,
               Navy=NAVY, Orange=ORANGE, Cream=CREAM, Grey=GREY)
DUSK = "#3b2782"
SINK = 5


def face(c):
    return fade((0, mix(c.light, c.base, .35)), (.65, c.base))


def panel(c):
    outline = rounded(8, 4, 112, 108, 26)
    return (blur(2.5, box(8, 12, 112, 108, 26, INK, opacity=.4))
            + cel(outline, c._replace(line=INK), 4, (0, -7), rim=3))


def button(c, sink):
    """A pressed button keeps its foot and loses most of its lip."""
    top, height = 2 + sink, 73 - sink
    return group(box(2, 7, 92, 73, 22, INK, opacity=.25), box(2, top, 92, height, 22, c.shade),
                 box(2, top, 92, 66, 22, face(c)),
                 box(9, top + 5, 78, 22, 14, "#fff", opacity=.15 if sink else .3),
                 box(2, top, 92, height, 22, "none", c.line, 3.5))


def round_button(c, sink):
    outline = ring(44, 43 + sink / 2, 40, 40 - sink / 2)
    return group(dot(44, 47, 40.5, INK, opacity=.25), shape(outline, c.shade),
                 clip(outline, oval(44, 39 + sink, 41, 37, face(c))),
                 oval(44, 23 + sink, 25, 14, "#fff", opacity=.3), stroke(outline, c.line, 3.5))


def well(base, shade, line):
    outline = rounded(2, 2, 60, 60, 18)
    return (shape(outline, shade) + clip(outline, box(2, 7, 60, 60, 18, base))
            + stroke(outline, line, 2.5))


def ribbon(c):
    tail = c._replace(base=c.shade, shade=mix(c.shade, c.line, .3))
    return group(both(cel("M50,-16H124L108,12 124,40H50Z", tail, 3.5, (0, -5)),
                      shape("M50,40V26H80Z", c.line)),
                 cel(rounded(-80, -38, 160, 64, 10), c, 3.5, (0, -6), rim=3),
                 stroke("M-68,-29H68M-68,13H68", "#fff", 2, opacity=.45))


def tab(c, top):
    outline = f"M2,72V{top + 20}q0,-20 20,-20H58q20,0 20,20V72Z"
    return (shape(outline, face(c)) + box(9, top + 5, 62, 16, 10, "#fff", opacity=.3)
            + stroke(outline, INK, 3.5))


def switch(c, knob_x):
    return (box(2, 5, 108, 54, 27, fade(c.shade, c.base), c.line, 3.5)
            + cel(ring(knob_x, 32, 28), WHITE._replace(line=c.line), 3.5, (-1, -5)))


def top_bar():
    lace = "M-20,0H740V112" + "a24 17 0 0 1 -40 0" * 19 + "Z"
    stars = (at(20 + i * 57, 16 + i % 2 * 64, shape(star(7), "#fff", "#fff", 2), r=i * 25)
             for i in range(13))
    return group(at(0, 7, shape(lace, INK, opacity=.18)), shape(lace, CREAM.base, INK),
                 box(-4, -4, 728, 106, 0, fade("#9a78f7", "#6c4bd6"), INK),
                 group(*stars, opacity=.14), box(0, 94, 720, 6.5, 0, GOLD.base))


def draw_buttons(sheet):
    for name, c in COLOURS.items():
        for state, sink in (("", 0), ("Down", SINK)):
            sheet.add(f"Ui/button{name}{state}", 96, 82, button(c, sink), border=(28, 36, 28, 34))
            sheet.add(f"Ui/round{name}{state}", 88, 88, round_button(c, sink))
    for name in ("Pink", "Blue", "Gold", "Violet", "Green"):
        sheet.add(f"Ui/ribbon{name}", 256, 86, ribbon(COLOURS[name]), origin="centre",
                  border=(84, 0, 84, 0))
    sheet.add("Ui/tabOn", 80, 72, tab(GOLD, 2), border=(24, 34, 24, 6))
    sheet.add("Ui/tabOff", 80, 72, tab(VIOLET, 10), border=(24, 34, 24, 6))
    sheet.add("Ui/toggleOn", 112, 64, switch(GREEN, 82))
    sheet.add("Ui/toggleOff", 112, 64, switch(GREY, 30))
    sheet.add("Ui/checkBox", 64, 64, well("#fff", WHITE.shade, INK), border=(24,) * 4)
    sheet.add("Ui/dropArrow", 40, 32, shape("M8,9H32L20,24Z", INK, INK, 6))


def draw_panels(sheet):
    dark = NAVY._replace(light="#6d55c4", base=DUSK, shade="#2a1a63")
    white = WHITE._replace(shade="#dcdcdc")
    for name, c in (("panel", CREAM), ("panelDark", dark), ("panelWhite", white)):
        sheet.add(f"Ui/{name}", 128, 128, panel(c), border=(42, 40, 42, 52))
    sheet.add("Ui/panelGlass", 80, 80, box(2, 2, 76, 76, 26, "#fff", fill_opacity=.22),
              box(2, 2, 76, 76, 26, "none", "#fff", opacity=.75), border=(32,) * 4)
    sheet.add("Ui/well", 64, 64, well("#f5e4cf", "#e2c6ad", "#c9a792"), border=(24, 28, 24, 24))
    sheet.add("Ui/wellDark", 64, 64, well("#2a1a63", "#1d1148", INK), border=(24, 28, 24, 24))
    sheet.add("Ui/frame", 64, 64, box(2, 2, 60, 60, 18, "none", INK, 3.5), border=(24,) * 4)
    sheet.add("Ui/pill", 72, 58, box(2, 5, 68, 53, 26, VIOLET.light, opacity=.55),
              box(2, 2, 68, 52, 26, DUSK, INK), border=(30, 27, 30, 29))
    bubble = rounded(2, 2, 76, 76, 24)
    sheet.add("Ui/bubble", 80, 80, cel(bubble, white._replace(line=INK), 3.5, (0, -5)),
              border=(30, 30, 30, 34))
    # The tail's top covers the bubble's outline and lip, so it overlaps by 9 pixels.
    sheet.add("Ui/bubbleTail", 40, 32, shape("M5,0H35V7.2L14,29 8,7.2H5Z", "#fff"),
              stroke("M3,7H8L14,29 35,7H37", INK, 3.5), pivot=(.5, 23 / 32))
    sheet.add("Ui/topBar", 720, 132, top_bar())


def draw_bars(sheet):
    sheet.new_page()  # Tall bars enlarge these.
    sheet.add("Ui/barTrack", 48, 28, box(1.5, 1.5, 45, 25, 12.5, fade("#3b2782", "#5a468f"), INK),
              border=(15, 13, 15, 13))
    fills = {name: COLOURS[name] for name in ("Pink", "Green", "Gold", "Blue", "Red")}
    for name, c in {**fills, "": WHITE._replace(shade="#c8c8c8")}.items():
        sheet.add(f"Ui/barFill{name}", 40, 20, box(0, 0, 40, 20, 10, fade(c.base, c.base, c.shade)),
                  box(6, 3, 28, 5, 2.5, "#fff", opacity=.5), border=(11, 9, 11, 9))
    sheet.add("Ui/scrollHandle", 20, 48, box(1.5, 1.5, 17, 45, 8.5, VIOLET.light, INK, 2.5),
              border=(9, 12, 9, 12))


def draw(sheet):
    draw_buttons(sheet)
    draw_panels(sheet)
    draw_bars(sheet)
