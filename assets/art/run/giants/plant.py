"""The giant plant."""
from lib.frames import add_enemy


def draw(sheet):
    add_enemy(sheet, "plant", giant=True)
