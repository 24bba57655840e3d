"""The giant rockeye."""
from lib.frames import add_enemy


def draw(sheet):
    add_enemy(sheet, "rockeye", giant=True)
