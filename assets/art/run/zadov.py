"""Zadov in the levels. Flying, his pivot is the middle of the saddle's top; lying, the ground."""
from lib import dragon
from lib.frames import Reach, add_frames, cycle
from lib.kit import at
from lib.rig import RIG_TO_RUN

SADDLE_MIDDLE, GROUND = 26, 186


def draw(sheet):
    add_frames(sheet, "Zadov/fly", Reach(196, 112, 172, 112),
               [at(-SADDLE_MIDDLE, 0, art) for art in cycle(dragon.flying, 8)], RIG_TO_RUN)
    sheet.new_page()
    for name, mood, count in (("sleep", "asleep", 6), ("wake", "startled", 1), ("rest", "glad", 4)):
        frames = [at(-SADDLE_MIDDLE, -GROUND, art)
                  for art in cycle(dragon.resting, count, mood=mood)]
        add_frames(sheet, "Zadov/" + name, Reach(196, 190, 180, 8), frames, RIG_TO_RUN)
