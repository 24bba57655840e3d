"""The coast: pale sand over red cliffs, palms and the open sea."""
from lib.kit import CREAM, ORANGE, PINK, RED, TEAL, ramp
from lib.scenery import distance, ground, plants, props
from lib.scenery.distance import DAY_HAZE, distant
from lib.scenery.theme import add_theme, soft

CLIFF = ramp("ffcfa0 eba06e c97858 6e3434")
SAND = ramp("fffbe0 ffe9a4 f0c478 8a5630")
PALM = ramp("c0f590 52cc6c 2ca06c 1a6a50")


def draw(sheet):
    palm, lighthouse = plants.palm(PALM), props.lighthouse()
    add_theme(
        sheet, "coast", body=CLIFF, fill=ground.sandstone(CLIFF), top=ground.turf(SAND, "drips"),
        specks=[ground.shell(soft(CREAM)), ground.starfish(soft(PINK)), ground.fossil(soft(SAND))],
        tufts=[ground.grass(PALM), ground.lying(ground.shell(PINK)),
               ground.lying(ground.starfish(ORANGE))],
        hangers=[ground.vine(TEAL, 2), ground.vine(TEAL, 3)],
        decor={"palm": palm, "parasol": props.parasol(RED), "lighthouse": lighthouse,
               "boat": props.boat(), "coral": props.coral(PINK), "barrel": props.barrel(),
               "hibiscus": plants.bush(PALM, RED.light), "rock": props.rock(props.GRANITE),
               "bunting": props.bunting(RED.base, CREAM.base, TEAL.base),
               "wreath": props.wreath(PALM, PINK)},
        far={"isle": distant(distance.isle(SAND, PALM.base, palm, palm), DAY_HAZE),
             "lighthouse": distant(distance.isle(CLIFF, PALM.base, lighthouse), DAY_HAZE),
             "boat": distant(props.boat(), DAY_HAZE, airborne=True)},
        horizon=distance.sea(-372, "#8ce0f8", "#1fa0dc", "#f0ffff"))
