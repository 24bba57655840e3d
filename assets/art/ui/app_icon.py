"""The window's icon."""
from lib.kit import GOLD, INK, at, clip, fade, rays, shape, stroke
from lib.portrait.bust import WINDOW, bust
from lib.portrait.cast import GIRLS
from lib.portrait.fit import FITS


def draw(sheet):
    face = clip(WINDOW, shape(WINDOW, fade(GOLD.light, GOLD.base)),
                rays(0, 10, 170, 12, "#fff", .3),
                at(-6, 14, bust(GIRLS[100], FITS[100]), s=1.12))
    sheet.add("icon", 128, 128, at(0, 0, face, stroke(WINDOW, INK, 6), s=.62), origin="centre")
    sheet.export("icon.png")
