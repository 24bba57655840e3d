"""The seventeen items by id, the shop's goods, and the accessories as a portrait wears them."""
from lib.kit import (BLUE, GOLD, HEART, PINK, VIOLET, at, bow, contour, dot, heart, label,
                     oval, ring, scallop, shape, sparkle, stroke)
from lib.portrait.bust import PIXELS_PER_UNIT
from lib.portrait.pen import ball, ink, paint, piece, rod, slab, specks
from lib.portrait.wear import cat_ears, choker, ribbon
from lib.treasures import kizuna_bow
from lib.weapons import microphone, sword, textbook, wand

SHOP_STOCK = (9, 10, 8, 15)
SOCK = "M-8,-30H10L8,10Q10,20 3,23L-11,30C-21,33 -25,22 -17,18L-6,11Z"


def socks(colour, inside, trimming=""):
    one = piece(SOCK, colour, inside) + trimming
    return at(-7, -2, one, r=5) + at(17, 1, one, r=-3)


def ears_on_band():
    return at(0, -12, rod("M-56,62C-66,-10 66,-10 56,62", "pink", 8), cat_ears(), s=.52)


def necklet():
    return (rod(ring(0, -9, 27, 15), "violet", 6) + stroke("M-25,-3Q-18,4 -8,5", VIOLET.light, 2)
            + rod(ring(0, 9, 3), "gold", 1.5) + at(0, 19, heart(PINK), s=.55))


def take_off():
    return (ball(0, 0, 30, "white") + at(0, -5, ribbon(), s=.66)
            + rod(ring(0, 0, 29) + "M-20,-20 20,20", "blue", 5))


def potion():
    flask = "M-7,-22H7V-12C32,-4 28,31 0,31S-32,-4 -7,-12Z"
    brew = shape("M-30,0Q-14,-6 0,0T30,0V34H-30Z", "#5fd648") + oval(8, 28, 22, 10, "#3fae4c")
    return (slab(-6, -34, 12, 12, 3, "sand") + piece(flask, "white", brew)
            + slab(-11, -25, 22, 6, 3, "white") + ball(0, 13, 9, "cream")
            + ink("M0,8V13L4,15", "pine") + paint("M-17,8Q-16,-1 -10,-4", "white"))


def lapis():
    outline = "M0,-31 22,-17 26,10 0,31 -26,10 -22,-17Z"
    return (shape(outline, "#2a4fd8")
            + shape("M0,-31 -22,-17 -26,10 -14,5 -12,-10 0,-18Z", "#7db4ff")
            + shape("M26,10 0,31 -26,10 -14,5 0,17 14,5Z", "#1f35a8")
            + shape("M0,-18 12,-10 14,5 0,17 -14,5 -12,-10Z", "#3f7dff")
            + specks("gold", 2.4, (4, -4), (-5, 6), (8, 7), (17, -10), (-6, 20), (12, 15))
            + stroke(outline, BLUE.line, 2.8) + sparkle(-13, -17, 9))


def counter():
    return (slab(-7, -33, 14, 12, 3, "red") + rod("M16,-18 27,-30", "grey", 2.5)
            + slab(-29, -24, 58, 54, 14, "teal") + slab(-21, -15, 42, 24, 5, "navy")
            + label(0, 3.5, "123", 18, "#c8f76e", None) + ball(-13, 19, 4.5, "gold")
            + ball(0, 19, 4.5, "blue") + at(13, 19, shape(HEART, "#ff5560", "#751a3f", 8), s=.2))


def items():
    lace = "".join(f"M-12,{y}l24,12M12,{y}l-24,12" for y in range(-32, 12, 8))
    return (
        textbook(), sword(), microphone(), wand(),
        socks("slate", paint("M-9,-25H11", "grey", 2)),
        socks("wine", paint("M-9,-21H11M-9,-7H11", "sand", 5),
              "".join(slab(-3, y - 4, 8, 8, 1.5, "gold") for y in (-21, -7))),
        socks("white", dot(-18, 26, 8, PINK.light), at(1, -22, bow(PINK), s=.42)),
        socks("lilac", paint(lace, "white", 1.2), piece(scallop(1, -28, 10, 3.5, 8), "white")),
        ears_on_band(), at(0, -9, ribbon(), s=1.08), necklet(), take_off(), potion(), lapis(),
        at(-2, 2, kizuna_bow(), s=.82, r=-40), counter(),
        at(0, -3, heart(), s=1.2) + label(0, 6, "1UP", 18, line="#751a3f"))


def draw(sheet):
    icons = [contour(at(0, 0, item, s=1.5), w=3, colour="#fff") for item in items()]
    for number, icon in enumerate(icons):
        sheet.add(f"Items/{number:02}", 128, 128, icon, origin="centre")
    worn = dict(catEars=(96, 48, cat_ears()), choker=(24, 24, choker()),
                ribbon=(64, 64, at(-16, -2, ribbon(), r=28, s=.85)))
    # Worn at a portrait's size, while the items on the cards are small: apart, neither page is
    # read at the other's level.
    sheet.new_page()
    for name, (width, height, picture) in worn.items():
        sheet.add(f"Wear/{name}", width, height, at(0, 0, picture, s=PIXELS_PER_UNIT),
                  origin="centre", scale=3)
    sheet.new_page()
    for row, number in enumerate(SHOP_STOCK):
        sheet.add(f"ShopItems/{row}", 224, 224, at(0, 0, icons[number], s=1.75), origin="centre")
