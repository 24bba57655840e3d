"""A bright day under the snow-capped mountain."""
from lib.kit import at, cloud, dot, glow, radial, ramp, rays
from lib.scenery import distance, plants
from lib.scenery.backdrop import LAND_WIDTH, add_backdrop, haze
from lib.scenery.theme import tiled, veiled

CUMULUS = ramp("ffffff f6fcff d9edfe d9edfe")


def sky():
    beams = at(600, 250, rays(0, 0, 760, 14, radial((0, "#fff", 1), (1, "#fff", 0)), .16), r=6)
    sun = (glow(600, 250, 230, "#e6fdff", .75) + dot(600, 250, 66, "#fff", opacity=.35)
           + dot(600, 250, 50, "#fffbd9"))
    clouds = ((510, 306, .8, 1), (840, 200, .36, .75), (1050, 236, .72, 1), (990, 640, .66, .9),
              (1280, 400, .5, .85), (60, 190, .6, 1), (110, 560, .45, .7), (620, 500, .3, .6))
    return beams + sun + "".join(cloud(x, y, s, opacity=alpha) for x, y, s, alpha in clouds)


def mountains():
    cone = distance.volcano("#5f82e8", "#cfe8f8", "#fff")
    return (distance.bank(-410, 110, CUMULUS, 3, LAND_WIDTH)
            + distance.peaks(-480, 8, "#9dbcf3", "#d3e6fb", 2, LAND_WIDTH)
            + at(1140, -230, cone.art) + haze("#dcf8ff", -400))


def hills():
    far = distance.skyline(-300, 34, 5, LAND_WIDTH, (3, 5, 7))
    near = distance.skyline(-226, 24, 8, LAND_WIDTH, (3, 4, 7))
    pines = distance.row(far, [plants.pine(plants.DEEP_LEAF)], 22, .22, 1, LAND_WIDTH)
    trees = distance.row(near, [plants.tree(plants.BLOSSOM), plants.tree(plants.LEAF),
                                plants.bush(plants.LEAF)], 14, .27, 4, LAND_WIDTH)
    grass = "".join(at(i * 97 % LAND_WIDTH, -30 - i * 53 % 150, plants.bush(plants.LEAF).art, s=.16)
                    for i in range(40))
    return (veiled(pines, "#9be0c4", .7)
            + distance.hills(far, "#9be0b8", "#f0fcd8", None, LAND_WIDTH)
            + distance.hills(near, "#bdeea4", "#86d49c", "#dcf9bd", LAND_WIDTH)
            + veiled(tiled(grass, LAND_WIDTH), "#9bdea4", .6)
            + veiled(trees, "#dcf8f0", .3))


def draw(sheet):
    air = ((.08, "#35a2f7"), (.42, "#79d0ff"), (.7, "#bdeeff"), (1, "#e6faff"))
    add_backdrop(sheet, "day", air, sky(), mountains(), hills())
