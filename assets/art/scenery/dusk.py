"""The dusk lands, where time breaks: rose heath and stopped clocks."""
from lib.kit import GOLD, ORANGE, PINK, TEAL, VIOLET, at, ramp
from lib.scenery import distance, ground, plants, props
from lib.scenery.distance import DUSK_HAZE, distant
from lib.scenery.theme import Piece, add_theme, soft

SHALE = ramp("a890dc 7860b4 584490 281c50")
HEATH = ramp("ffe8b0 ffb468 e87c60 6c2c48")


def fallen_clock():
    return Piece(at(0, -66, props.clock_face(GOLD, 76), r=-24)
                 + at(-50, 0, props.rock(SHALE).art, s=.5), 180, 148)


def draw(sheet):
    tree = plants.tree(HEATH, SHALE)
    add_theme(
        sheet, "dusk", body=SHALE, fill=ground.soil(SHALE, 11),
        top=ground.turf(HEATH, "blades", seed=2),
        specks=[ground.cog(soft(SHALE._replace(base=SHALE.light))), ground.shards(soft(PINK)),
                props.clock_face(SHALE, 18)],
        tufts=[ground.grass(HEATH), ground.flower(TEAL, ORANGE), ground.lying(ground.shards(PINK))],
        hangers=[ground.vine(HEATH, 3), ground.vine(HEATH, 2)],
        decor={"tree": tree, "snag": plants.bare_tree(SHALE), "clock": fallen_clock(),
               "hourglass": props.hourglass(VIOLET), "crystals": props.crystals(PINK),
               "monolith": props.monolith(SHALE, "#8ff8f0"), "lamp": props.lamp_post(),
               "lights": plants.fireflies("#ffe8c0")},
        far={"isle": distant(distance.floating_isle(SHALE, HEATH.base, tree, fallen_clock()),
                             DUSK_HAZE, .5, airborne=True),
             "clock": distant(Piece(at(0, -130, props.clock_face(VIOLET, 124), r=18), 260, 260),
                              DUSK_HAZE, .6, airborne=True)})
