"""The lettering of a level's start and clear, and the pictures of the game-over panel."""
from lib.icons import key, padlock
from lib.kit import (BLUE, GOLD, GREEN, HEART, ORANGE, PINK, RED, TEAL, VIOLET, at, clip, glow,
                     heart, radial, rays, shape, sparkle, stroke)
from lib.lettering import lettering
from lib.rig import figure
from lib.rig_costumes import ICHIKA, ZORINE
from lib.rig_poses import victory

CLEAR_LETTERS = (("C", RED, -7), ("L", ORANGE, 4), ("E", GOLD, -4), ("A", GREEN, 5),
                 ("R", BLUE, -3), ("!", PINK, 9))


def logo():
    return (at(-258, 2, key(), s=1.5, r=-16) + at(34, 0, lettering("Nivalune", 100, PINK))
            + sparkle(286, -44, 17, GOLD.light) + sparkle(-296, 40, 11) + sparkle(300, -14, 9))


def empty_heart():
    hollow = shape(HEART, "#d9bba3") + clip(HEART, at(0, 2.5, shape(HEART, "#f0dac2")))
    return hollow + stroke(HEART, "#c09a86", 1.4)


def draw(sheet):
    # A page for each moment of a level, which shows only a few of these at a time.
    sheet.add("Run/logo", 640, 140, logo(), origin="centre")
    sheet.new_page()
    sheet.add("Run/ready", 620, 224, lettering("Ready?", 132, BLUE), origin="centre")
    sheet.add("Run/go", 500, 270, at(0, 0, lettering("GO!", 200, GOLD), r=-5), origin="centre")
    sheet.new_page()
    for index, (letter, colour, tilt) in enumerate(CLEAR_LETTERS):
        sheet.add(f"Run/clear{index}", 120, 132, at(0, 0, lettering(letter, 102, colour), r=tilt),
                  origin="centre")
    sheet.new_page()
    sheet.add("Run/heart", 200, 180, at(0, -6, heart(), s=3.3), origin="centre")
    sheet.add("Run/heartEmpty", 200, 180, at(0, -6, empty_heart(), s=3.3), origin="centre")
    for name, costume, colour in (("Zorine", ZORINE, TEAL), ("Ichika", ICHIKA, VIOLET)):
        sheet.new_page()
        sheet.add(f"Run/cheer{name}", 240, 190, glow(0, 0, 118, colour.light, ry=94),
                  at(0, 86, figure(costume, victory(.25)), s=.66), origin="centre")
    for name, colour in (("Red", RED), ("Yellow", GOLD)):
        sheet.new_page()
        for state, opened in (("Shut", False), ("Open", True)):
            sheet.add(f"Run/lock{state}{name}", 280, 280,
                      at(0, 22, padlock(colour, opened), s=2.7), origin="centre")
    light = radial((0, "#fff", .95), (.5, GOLD.light, .55), (1, GOLD.light, 0))
    sheet.add("Run/rays", 512, 512, rays(0, 0, 256, 14, light, 1), glow(0, 0, 170, "#fff", .8),
              origin="centre", scale=1, alone=True)
