"""The giant bird."""
from lib.frames import add_enemy


def draw(sheet):
    add_enemy(sheet, "bird", giant=True)
