"""The giant walker."""
from lib.frames import add_enemy


def draw(sheet):
    add_enemy(sheet, "walker", giant=True)
