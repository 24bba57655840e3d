"""Where the cut-scenes play: skies, strips of land, and the things that stand in them."""
from lib.kit import (BLUE, CREAM, GOLD, GREEN, ORANGE, PINK, RED, TEAL, VIOLET, at, box, cel, cloud,
                     fade, glow, ramp, rounded, shape, stroke)
from lib.scenery import distance, plants, props
from lib.scenery.theme import tiled, veiled
from lib.tale import BLOSSOM, LAND_WIDTH, TURF, WINDOW_LIGHT, add_land, castle, door

GROUND = -390  # where the actors stand
SKIES = dict(day=("#2f98f4", "#7cd0ff", "#dff8ff", "#dff8ff"),
             dusk=("#3c2c84", "#9a54b8", "#ff9c9c", "#ffe0a8"),
             dawn=("#6a8cf0", "#f0b0e0", "#ffe0b0", "#fff6d0"))
CLOUDS = ramp("ffffff fff4fa e0d0f8 e0d0f8")
DREAM = ramp("d8ccff a898ec 7c6cd0 7c6cd0")
FIR = ramp("5fc0a0 2f8c88 226078 1c4060")


def turf(grass, deep):
    tufts = "".join(at(x * 83 % LAND_WIDTH, GROUND + 40 + x * 47 % 330,
                       stroke("M-8,0 -12,-12M0,0V-17M8,0 12,-12", grass.light, 3.5, opacity=.35))
                    for x in range(40))
    soil = fade(grass.base, grass.shade, deep)
    return (box(-8, GROUND - 24, LAND_WIDTH + 16, 32 - GROUND, 0, soil)
            + box(-8, GROUND - 28, LAND_WIDTH + 16, 9, 0, grass.light) + tiled(tufts, LAND_WIDTH))


def level(_):
    return GROUND - 28


def meadow():
    far = distance.skyline(-520, 26, 4, LAND_WIDTH, (1, 3))
    trees = [plants.tree(BLOSSOM), plants.tree(plants.LEAF)]
    flowers = [plants.tall_flowers(PINK), plants.bush(plants.LEAF), plants.tall_flowers(GOLD)]
    return (distance.bank(-650, 70, CLOUDS, 2, LAND_WIDTH),
            distance.peaks(-780, 3, "#7c98f0", "#d0e8ff", 6, LAND_WIDTH, "#fff", 1.1),
            veiled(distance.row(far, trees, 10, .3, 1, LAND_WIDTH), "#c8f0e0", .4),
            distance.hills(far, "#a8e8b0", "#70c890", "#d8f8c8", LAND_WIDTH),
            distance.row(level, trees, 3, .85, 8, LAND_WIDTH),
            distance.row(level, flowers, 9, .55, 3, LAND_WIDTH), turf(GREEN, "#2a7c58"))


def town():
    far = distance.skyline(-540, 24, 9, LAND_WIDTH, (1, 2))
    houses = [props.cottage(CREAM, tiles) for tiles in (RED, BLUE, ORANGE, TEAL, VIOLET)]
    lamp = props.lamp_post()
    lit = lamp._replace(art=glow(0, -190, 80, WINDOW_LIGHT, .8) + lamp.art)
    return (distance.peaks(-700, 4, "#4c3ca4", "#8c70d0", 3, LAND_WIDTH),
            veiled(distance.row(far, houses, 11, .42, 2, LAND_WIDTH), "#6058b8", .6),
            distance.hills(far, "#5460b8", "#343888", "#8c94e0", LAND_WIDTH),
            veiled(distance.row(level, houses, 5, .8, 6, LAND_WIDTH), "#4c409c", .28),
            distance.row(level, [lit], 3, .8, 4, LAND_WIDTH), turf(TURF, "#1e2a64"))


def forest():
    firs = [plants.pine(FIR), plants.tree(FIR)]
    small = [plants.mushroom(PINK), plants.bush(FIR), plants.fern(TURF)]
    return (veiled(distance.row(lambda _: -520, firs[:1], 14, .85, 2, LAND_WIDTH), "#6a58c0", .75),
            box(-8, -530, LAND_WIDTH + 16, 200, 0, fade("#5c60b4", "#34488c")),
            veiled(distance.row(level, firs, 7, 1.05, 5, LAND_WIDTH), "#34388c", .3),
            distance.row(level, small, 8, .55, 7, LAND_WIDTH), turf(TURF, "#1e2a64"))


def cloud_sea():
    deep = DREAM._replace(base="#7c68cc", shade="#4c3ca0")
    return (distance.bank(-430, 70, DREAM._replace(base="#e8b8ec", shade="#c098e4"), 1, LAND_WIDTH),
            distance.bank(-340, 84, DREAM, 5, LAND_WIDTH),
            distance.bank(-200, 100, deep, 8, LAND_WIDTH))


def clock_tower():
    """Its dial, 400 above the ground, is put on by the scene."""
    stone = ramp("e8dcff b8a8e8 8c7cc8 43307c")
    courses = stroke("".join(f"M-110,{y}H110" for y in range(-40, -280, -48)), stone.shade, 3)
    return (cel(rounded(-104, -290, 208, 294, 4), stone, 3, (-22, 0), courses)
            + shape(props.arch_path(76, 130), WINDOW_LIGHT, stone.line, 4)
            + cel(rounded(-136, -530, 272, 260, 14), stone, 3, (-20, -8), rim=4)
            + cel("M-166,-522Q-50,-590 0,-720Q50,-590 166,-522Z", PINK, 3, (-24, -6), rim=4))


def shop():
    sign = box(-62, -128, 124, 30, 8, GOLD.base, GOLD.line, 3) + stroke(
        "M0,-113C-22,-132 -22,-94 0,-113C22,-132 22,-94 0,-113", GOLD.line, 3)
    return (glow(0, -80, 180, WINDOW_LIGHT, .6, 150) + props.cottage(CREAM, TEAL).art + sign
            + at(140, 0, props.lamp_post().art, s=.7))


def draw(sheet):
    for name, air in SKIES.items():
        sheet.add(f"Tale/{name}", 720, 1280, box(-8, -8, 736, 1296, 0, fade(*air)), scale=.25,
                  alone=True)
    for name, layers in (("meadow", meadow()), ("town", town()), ("forest", forest())):
        add_land(sheet, f"Tale/{name}", *layers)
    add_land(sheet, "Tale/cloudSea", *cloud_sea(), height=520)
    standing = dict(pivot="origin", scale=1.5)
    sheet.add("Tale/tower", 344, 736, clock_tower(), origin=(172, 726), **standing)
    sheet.add("Tale/castle", 670, 820, castle(), origin=(335, 556), pivot="origin", scale=1.25)
    sheet.add("Tale/shop", 620, 440, at(0, 0, shop(), s=1.7), origin=(310, 424), **standing)
    sheet.add("Tale/cloud", 300, 130, cloud(0, 20, 1, CLOUDS.shade), origin="centre", scale=1.5)
    for i, colour in enumerate((RED, BLUE, ORANGE, TEAL, PINK)):
        sheet.add(f"Tale/door{i}", 200, 220, door(colour), origin=(100, 196), scale=1.5)
        sheet.add(f"Tale/openDoor{i}", 200, 220, door(colour, True), origin=(100, 196), scale=1.5)
