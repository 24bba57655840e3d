"""What the title screen and the cut-scenes both draw."""
from lib.icons import padlock
from lib.kit import (GOLD, GREY, PINK, VIOLET, at, cel, clip, fade, glow, oval, ramp, rounded,
                     shape, stroke)
from lib.rig import figure
from lib.scenery import distance, props
from lib.scenery.theme import Piece

LAND_WIDTH, LAND_HEIGHT = 1024, 860
BLOSSOM = ramp("ffe6f2 ffb8d8 e888bc a8508c")
TURF = ramp("8fe8b8 4cba94 2f8c88 1c4c60")
OBSIDIAN = ramp("9a86d0 67549e 483a7c 261c4c")
WINDOW_LIGHT = "#ffe38a"


def door(colour, opened=False):
    """An arched door standing on (0, 0), 150 x 200."""
    leaf = props.arch_path(108, 166)
    frame = cel(props.arch_path(140, 184), GREY, 3.5, (-4, -2), rim=3)
    if opened:
        inside = (shape(leaf, fade("#fff", GOLD.light, GOLD.base), GREY.line, 3)
                  + cel("M-54,0V-112Q-60,-150 -92,-160V14Z", colour, 3, (-4, 0)))
    else:
        planks = stroke("M-27,0V-170M0,0V-170M27,0V-170", colour.shade, 3)
        straps = stroke("M-54,-34H54M-54,-112H54", GOLD.shade, 8)
        inside = (cel(leaf, colour, 3, (-7, 0), planks) + clip(leaf, straps)
                  + at(0, -68, padlock(GOLD), s=.8))
    return frame + cel(rounded(-78, -4, 156, 16, 6), GREY, 3, (0, -5)) + inside


def castle():
    """Infinity's castle on its floating rock, with the gate's sill at (0, 0)."""
    keep = distance.keep(props.turret(OBSIDIAN, PINK, WINDOW_LIGHT), OBSIDIAN)
    rock = ("M-236,0H236Q216,70 150,92Q120,150 70,158Q40,230 6,250Q-34,200 -56,150"
            "Q-130,140 -156,86Q-220,66 -236,0Z")
    cracks = stroke("M-150,40l30,34M-40,60l14,60M70,44 56,110M160,30l-24,40", OBSIDIAN.shade, 7)
    return (glow(0, -150, 330, "#ff9ae0", .45, 400) + cel(rock, OBSIDIAN, 3, (-30, -8), cracks)
            + oval(0, 0, 244, 24, VIOLET.base, OBSIDIAN.line, 3) + keep.art
            + at(0, -190, props.clock_face(GOLD, 50)))


def door_piece(colour):
    return Piece(door(colour), 160, 200)


def add_figure(sheet, name, costume, pose, size, span=300, scale=1.5):
    """A full-length figure with the pivot at her feet."""
    width, height = span * size, 300 * size
    sheet.add(name, round(width), round(height), at(0, 0, figure(costume, pose), s=size),
              origin=(round(width * .55), round(height * .95)), pivot="origin", scale=scale)


def add_land(sheet, name, *layers, height=LAND_HEIGHT, scale=1.25):
    """A strip that joins up with itself and stands on the bottom of the screen."""
    sheet.add(name, LAND_WIDTH, height, *layers, origin=(0, height), scale=scale, alone=True)
