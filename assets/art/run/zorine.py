"""Zorine in the levels."""
from lib import rig_poses as poses
from lib.frames import cycle
from lib.rig_costumes import ZORINE
from lib.runner_frames import LYING, UPRIGHT, add_poses, add_runner


def draw(sheet):
    add_runner(sheet, "Zorine", ZORINE, "keen")
    add_poses(sheet, "Zorine/ready", ZORINE, UPRIGHT, cycle(poses.ready, 4))
    # Only a few levels' stories show her lying: the rest need not read it with her fall.
    sheet.new_page()
    add_poses(sheet, "Zorine/asleep", ZORINE, LYING, cycle(poses.lie, 4))
    add_poses(sheet, "Zorine/rise", ZORINE, LYING._replace(up=130),
              [poses.get_up(stage) for stage in range(4)])
