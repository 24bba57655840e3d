"""The three monsters of the tap battle, a page each."""
from lib.monsters import add_monster, batty, buzzama, freddy


def draw(sheet):
    add_monster(sheet, "Freddy", freddy, (144, 126), 1.45, 4)
    add_monster(sheet, "Batty", batty, (216, 140), 1.6, 6)
    add_monster(sheet, "Buzzama", buzzama, (160, 158), 1.45, 4)
