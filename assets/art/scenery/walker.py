"""The walker temple: lilac marble and brass, a house of clocks."""
from lib.kit import GOLD, VIOLET, at, ramp
from lib.scenery import distance, ground, plants, props
from lib.scenery.distance import DAY_HAZE, distant
from lib.scenery.theme import Piece, add_theme, soft, veiled

MARBLE = ramp("f0e4ff c4b0ec 9a84d0 463478")
BRASS = ramp("fff0b8 f0c860 cc9440 6e4220")
CLOCK = props.clock_face(BRASS, 20)


def clock_tower():
    tower = props.turret(MARBLE, VIOLET)
    return Piece(tower.art + at(0, -206, props.clock_face(BRASS, 46)), tower.width, tower.height)


def horizon():
    terrace = distance.skyline(-170, 0, 1)
    return (distance.arcade(-340, "#c8c4f4", "#e4e8fc")
            + veiled(distance.row(terrace, [props.cogs(BRASS), plants.pine(plants.LEAF)], 10,
                                           .5, 3), "#d4d4f8", .55)
            + distance.hills(terrace, "#c4bcec", "#9c90d4", "#ece8ff"))


def draw(sheet):
    add_theme(
        sheet, "walker", body=MARBLE, fill=ground.bricks(MARBLE, 64, 64, radius=10),
        top=ground.cornice(BRASS, ground.cog(BRASS._replace(base=BRASS.shade), 6)),
        specks=[ground.cog(soft(BRASS), 20), CLOCK],
        tufts=[ground.lying(ground.cog(BRASS)), ground.flower(VIOLET, plants.LEAF)],
        hangers=[ground.chain(BRASS, 3), ground.tassel(VIOLET)],
        decor={"gate": props.gateway(MARBLE, CLOCK), "pillar": props.pillar(MARBLE, CLOCK),
               "clock": props.tall_clock(VIOLET), "cogs": props.cogs(BRASS),
               "hourglass": props.hourglass(BRASS), "lamp": props.lamp_post(BRASS),
               "banner": props.banner(VIOLET, CLOCK, hangs=True), "tower": clock_tower(),
               "wisteria": plants.creepers(VIOLET._replace(base=VIOLET.light)),
               "window": props.window(MARBLE, GOLD.light)},
        far={"temple": distant(distance.keep(clock_tower(), MARBLE), DAY_HAZE)}, horizon=horizon())
