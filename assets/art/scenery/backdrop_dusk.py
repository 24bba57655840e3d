"""The long dusk in which time comes apart."""
from lib.kit import cloud, dot, fade, glow, ramp, stroke
from lib.scenery import distance, plants
from lib.scenery.backdrop import LAND_WIDTH, add_backdrop, haze, stars
from lib.scenery.theme import veiled

EMBERS = ramp("ffe2b8 ffc4a4 f6a4a4 f6a4a4")


def sky():
    sun = (glow(800, 690, 420, "#ffe0a0", .7) + dot(800, 690, 150, "#fff", opacity=.18)
           + dot(800, 690, 120, fade("#fff6c8", "#ffb884")))
    streaks = stroke("M600,660h170M850,716h190M690,750h120M160,600h220M1220,640h200", "#f590a0", 14,
                     opacity=.7)
    clouds = ((200, 330, .8), (560, 220, .45), (1020, 420, .7), (1380, 260, .6))
    return stars(90, 480, 4) + sun + streaks + "".join(
        cloud(x, y, s, "#f09ab0", "#b872c0", opacity=.85) for x, y, s in clouds)


def mountains():
    return (distance.bank(-380, 90, EMBERS, 9, LAND_WIDTH)
            + distance.peaks(-520, 7, "#9660b8", "#e090b0", 5, LAND_WIDTH, "#f8c4d4", 1.05)
            + haze("#f0a8b0", -380))


def hills():
    far = distance.skyline(-280, 30, 12, LAND_WIDTH, (2, 5, 7))
    near = distance.skyline(-204, 26, 6, LAND_WIDTH, (3, 4, 6))
    trees = [plants.bare_tree(plants.BARK), plants.pine(plants.LEAF), plants.tree(plants.LEAF)]
    return (veiled(distance.row(far, trees[1:], 20, .2, 1, LAND_WIDTH), "#b874b4", .92)
            + distance.hills(far, "#b874b4", "#f0a8b4", None, LAND_WIDTH)
            + veiled(distance.row(near, trees, 12, .36, 2, LAND_WIDTH), "#8858a4", .88)
            + distance.hills(near, "#9460ac", "#6a4894", "#d890bc", LAND_WIDTH))


def draw(sheet):
    air = ((0, "#3c2c84"), (.25, "#7a4cb0"), (.48, "#e07cac"), (.66, "#ffb48c"), (1, "#ffd8a8"))
    add_backdrop(sheet, "dusk", air, sky(), mountains(), hills())
