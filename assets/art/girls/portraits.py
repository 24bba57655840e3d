"""The hundred portraits, paged so that a screenful of the hub loads only one or two textures."""
from lib.portrait.bust import add_portrait, bust
from lib.portrait.cast import GIRLS
from lib.portrait.fit import FITS

GIRLS_PER_PAGE = 12


def draw(sheet):
    for number, girl in GIRLS.items():
        add_portrait(sheet, f"Girls/{number:03}", bust(girl, FITS[number]))
        if number % GIRLS_PER_PAGE == 0:
            sheet.new_page()
