"""Ichika in the levels."""
from lib import rig_poses as poses
from lib.frames import Reach, cycle
from lib.rig_costumes import ICHIKA
from lib.runner_frames import AIRBORNE, add_poses, add_runner


def draw(sheet):
    add_runner(sheet, "Ichika", ICHIKA, "glad")
    add_poses(sheet, "Ichika/roll", ICHIKA, Reach(82, 130, 82, 34), cycle(poses.somersault, 8))
    add_poses(sheet, "Ichika/touchDown", ICHIKA, AIRBORNE, cycle(poses.touch_down, 2))
