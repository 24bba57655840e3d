"""The giant punky."""
from lib.frames import add_enemy


def draw(sheet):
    add_enemy(sheet, "punky", giant=True)
