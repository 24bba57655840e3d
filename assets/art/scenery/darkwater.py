"""The dark waters: black reefs, wrecks and ghost lights."""
from lib.kit import TEAL, VIOLET, at, ramp
from lib.scenery import distance, ground, plants, props
from lib.scenery.distance import DARK_HAZE, distant
from lib.scenery.theme import Piece, add_theme, soft, veiled

REEF = ramp("88b0c8 587ca0 405884 1c2448")
WEED = ramp("b0ffe0 50d0b0 2c9494 123c50")
DRIFTWOOD = ramp("c0b8c8 8c84a4 686088 302c50")


def draw(sheet):
    boat = props.boat(DRIFTWOOD, DRIFTWOOD._replace(base=DRIFTWOOD.light))
    wreck = Piece(at(0, 4, boat.art, r=-14), 250, 220)
    stacks = props.stalagmites(REEF)
    add_theme(
        sheet, "darkwater", body=REEF, fill=ground.facets(REEF, 6, 4),
        top=ground.turf(WEED, "drips", seed=3),
        specks=[ground.shell(soft(DRIFTWOOD)), ground.starfish(soft(VIOLET))],
        tufts=[ground.grass(WEED), ground.lying(ground.shell(VIOLET))],
        hangers=[ground.vine(WEED, 3)],
        decor={"wreck": wreck, "stacks": stacks, "coral": props.coral(VIOLET),
               "kelp": plants.reeds(WEED, TEAL), "beacon": props.lamp_post(light="#a0ffe0"),
               "wisps": plants.fireflies("#a0ffe8"), "torii": props.torii(DRIFTWOOD)},
        far={"wreck": distant(wreck, DARK_HAZE, .55),
             "lighthouse": distant(distance.isle(REEF, REEF.light, props.lighthouse(VIOLET)),
                                   DARK_HAZE, .5)},
        horizon=veiled(distance.row(lambda x: -340, [stacks], 6, .6, 1), DARK_HAZE, .7)
        + distance.sea(-340, "#4c6ca0", "#182858", "#90b8e0"))
