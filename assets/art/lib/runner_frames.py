"""The frames that Zorine and Ichika share in the levels."""
from lib import rig_poses as poses
from lib.bendy import swell
from lib.frames import Reach, add_frames, cycle
from lib.kit import GOLD, WHITE, at, cel, glow, oval, stroke
from lib.rig import RIG_TO_RUN, figure

UPRIGHT = Reach(84, 136, 64, 8)
AIRBORNE = Reach(90, 186, 70, 10)
LYING = Reach(126, 96, 62, 26)


def add_poses(sheet, name, costume, reach, movement):
    add_frames(sheet, name, reach, [figure(costume, pose) for pose in movement], RIG_TO_RUN)


def angel(costume, phase):
    feathers = ("M0,0C-10,-50 -60,-78 -112,-70Q-118,-48 -98,-42Q-110,-20 -82,-16Q-88,6 -58,4"
                "Q-48,26 0,14Z")
    wing = cel(feathers, WHITE, 4, (2, -7),
               stroke("M-98,-42 -70,-38M-82,-16 -56,-18", WHITE.shade, 4))
    beat = 24 * swell(phase) - 14
    wings = at(-14, -34, wing, r=beat) + at(14, -34, wing, r=-beat, sx=-.9)
    halo = "".join(oval(4, -112 + 3 * swell(phase), 40, 10, "none", colour, width)
                   for colour, width in ((GOLD.shade, 12), (GOLD.light, 6)))
    return glow(0, -140, 165, "#fff", .8) + figure(costume, poses.hover(phase), wings, halo)


def add_runner(sheet, name, costume, running_face):
    movements = (
        ("run", UPRIGHT, cycle(poses.run, 8, face=running_face)),
        ("stand", UPRIGHT, cycle(poses.stand, 6) + [poses.stand(0, "blink")]),
        ("jump", AIRBORNE, cycle(poses.jump, 3)), ("fall", AIRBORNE, cycle(poses.fall, 3)),
        ("plummet", AIRBORNE, cycle(poses.plummet, 3)), ("land", UPRIGHT, cycle(poses.land, 2)),
        ("bounce", AIRBORNE, cycle(poses.bounce, 2)), ("push", UPRIGHT, cycle(poses.push, 6)),
        ("wade", UPRIGHT, cycle(poses.wade, 8)), ("key", UPRIGHT, cycle(poses.reach_up, 4)),
        ("victory", UPRIGHT, cycle(poses.victory, 4)), ("ride", UPRIGHT, cycle(poses.ride, 6)),
        ("dead", LYING, cycle(poses.knocked_out, 4)))
    for movement, reach, frames in movements:
        # Small pages: shining copies the one in use, and the marathon's screen enlarges the run.
        sheet.new_page()
        add_poses(sheet, f"{name}/{movement}", costume, reach, frames)
    add_frames(sheet, f"{name}/angel", Reach(80, 146, 80, 14),
               [angel(costume, i / 4) for i in range(4)], RIG_TO_RUN)
    # Seen only when she falls: what a sheet adds next has a page of its own.
    sheet.new_page()
