"""The giant spikey."""
from lib.frames import add_enemy


def draw(sheet):
    add_enemy(sheet, "spikey", giant=True)
