"""Each name as a heading in its owner's colours. A chat shows one, so each has its own texture."""
from lib.kit import GOLD, at, both, fade, label, mix, sparkle, tag
from lib.portrait.cast import GIRLS

SIZE = 50
LETTER_WIDTH = 31


def heading(name, c):
    rim = tag("text", name, y=19, font_size=SIZE, font_weight=900, text_anchor="middle",
              stroke="#fff", stroke_width=19)
    paint = fade((.3, "#fff"), (.8, mix("#ffffff", c.base, .55)))
    twinkle = at(len(name) * LETTER_WIDTH / 2 + 36, 0, sparkle(0, -4, 11, GOLD.light),
                 sparkle(11, 12, 6))
    return rim + label(0, 17, name, SIZE, paint, c.line) + both(twinkle)


def draw(sheet):
    colours = {girl.name: girl.hair for girl in GIRLS.values()}
    for name, colour in {**colours, "Vada": GOLD}.items():
        sheet.add(f"Names/{name}", 360, 84, heading(name, colour), origin="centre", alone=True)
