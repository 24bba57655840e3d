"""Every enemy at its usual size, and the plant's fire."""
from lib import enemies
from lib.frames import Reach, add_enemy, add_frames, cycle, square


def draw(sheet):
    for kind in ("rockeye", "walker", "spikey", "bird", "punky", "plant"):
        add_enemy(sheet, kind)
        sheet.new_page()  # A level has few kinds, and may draw one of them enlarged.
    add_frames(sheet, "Enemy/fireball", Reach(38, 42, 66, 42), cycle(enemies.fireball, 4))
    add_frames(sheet, "Enemy/explosion", square(54), cycle(enemies.explosion, 6))
