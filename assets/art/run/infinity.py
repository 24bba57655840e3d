"""Infinity in the levels, a little taller than the girls."""
from lib import rig_poses as poses
from lib.frames import Reach, add_frames, cycle
from lib.kit import VIOLET, at, dot, glow, shape, star
from lib.rig import RIG_TO_RUN, figure
from lib.rig_costumes import INFINITY


def attack(phase):
    orb = (glow(0, 0, 54, VIOLET.base, .9) + at(0, 0, shape(star(36, .3, 4), "#fff"), r=140 * phase)
           + dot(0, 0, 15, "#fff", VIOLET.light, 5))
    return figure(INFINITY, poses.cast_spell(phase)) + at(116, -98, orb, s=min(1, phase * 2))


def draw(sheet):
    movements = dict(stand=cycle(poses.stand, 6, face="smirk"),
                     run=cycle(poses.run, 8, face="smirk"),
                     jump=cycle(poses.jump, 3, face="gloat"),
                     fall=cycle(poses.fall, 3, face="smirk"),
                     land=cycle(poses.land, 2, face="smirk"))
    frames = {name: [figure(INFINITY, pose) for pose in movement]
              for name, movement in movements.items()}
    for name, art in dict(frames, attack=cycle(attack, 6)).items():
        add_frames(sheet, "Infinity/" + name, Reach(102, 156, 88, 10), art, RIG_TO_RUN * 1.1)
