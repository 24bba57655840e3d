"""A stormy night, kept light enough for outlined figures to read against it."""
from lib.kit import at, cloud, dot, glow, ramp
from lib.scenery import distance, plants
from lib.scenery.backdrop import LAND_WIDTH, add_backdrop, haze, stars
from lib.scenery.theme import veiled

THUNDERHEAD = ramp("7d8cc0 6879b0 5a6aa2 5a6aa2")


def sky():
    moon = (glow(980, 300, 240, "#b8c8ff", .5) + dot(980, 300, 58, "#eef2ff")
            + dot(962, 284, 12, "#d4dcf8") + dot(1000, 318, 8, "#d4dcf8")
            + dot(996, 278, 5, "#d4dcf8"))
    clouds = ((120, 170, 1.5), (480, 250, 1.1), (800, 140, 1.4), (1070, 356, .9), (1340, 220, 1.3),
              (280, 480, .8), (720, 560, .6), (1300, 600, .75))
    return stars(50, 520, 2) + moon + "".join(
        cloud(x, y, s, "#46528c", "#5865a0", opacity=.85) for x, y, s in clouds)


def mountains():
    cone = distance.volcano("#282e68", "#4c5c98", "#b4c0e8")
    return (distance.bank(-430, 120, THUNDERHEAD, 6, LAND_WIDTH)
            + distance.peaks(-540, 9, "#46548f", "#6074a8", 7, LAND_WIDTH, slope=.9)
            + at(1300, -230, cone.art) + haze("#7088b4", -400))


def hills():
    far = distance.skyline(-290, 36, 2, LAND_WIDTH, (3, 5, 8))
    near = distance.skyline(-200, 26, 3, LAND_WIDTH, (2, 5, 7))
    pine = plants.pine(plants.DEEP_LEAF)
    return (veiled(distance.row(far, [pine], 46, .28, 1, LAND_WIDTH), "#4c6c98", .88)
            + distance.hills(far, "#4a6c94", "#7898b8", None, LAND_WIDTH)
            + veiled(distance.row(near, [pine, pine, plants.bare_tree(plants.BARK)], 20, .42,
                                           2, LAND_WIDTH), "#3a5a80", .8)
            + distance.hills(near, "#3c6280", "#2e4670", "#54809a", LAND_WIDTH))


def draw(sheet):
    air = ((0, "#262c60"), (.35, "#3e4a88"), (.7, "#6478ac"), (1, "#7890bc"))
    add_backdrop(sheet, "dark", air, sky(), mountains(), hills())
