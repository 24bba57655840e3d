"""The portrait of Vada, the grandfatherly moon."""
from lib.kit import sparkle
from lib.moon import vada
from lib.portrait.bust import add_portrait


def draw(sheet):
    add_portrait(sheet, "Chat/Vada", vada(), sparkle(-84, -66, 11), sparkle(84, 80, 9))
