"""The mountain: snow on blue rock, and a pilgrims' way of gates and cairns."""
from lib.kit import BLUE, CREAM, GOLD, RED, TEAL, WOOD, ramp
from lib.scenery import distance, ground, plants, props
from lib.scenery.distance import DARK_HAZE, distant
from lib.scenery.theme import add_theme, soft

ROCK = ramp("d0c8dc a094b8 786c9c 382c58")
SNOW = ramp("ffffff f0f6ff b8ccf0 44548c")
ICE = ramp("ffffff d0f0ff 94c8f0 44548c")


def draw(sheet):
    add_theme(
        sheet, "mountain", body=ROCK, fill=ground.facets(ROCK), top=ground.turf(SNOW, "drips"),
        specks=[ground.stone(soft(ROCK)), ground.shards(soft(ICE))],
        tufts=[ground.pebbles(ROCK), ground.grass(plants.DEEP_LEAF)],
        hangers=[ground.drips(ICE), ground.drips(ICE, 22)],
        decor={"pine": plants.pine(plants.DEEP_LEAF, snow=SNOW.base), "torii": props.torii(),
               "cairn": props.cairn(props.GRANITE), "lantern": props.stone_lantern(),
               "hut": props.cottage(WOOD, SNOW), "rock": props.rock(ROCK, SNOW.base),
               "flags": props.bunting(BLUE.base, CREAM.base, RED.base, TEAL.base, GOLD.base),
               "sign": props.signpost()},
        far={"peak": distant(distance.volcano("#343878", "#586c9c", "#eef2ff"), DARK_HAZE, .15)},
        horizon=distance.peaks(-470, 5, "#6670a8", "#485888", 4, snow="#c4d0f0", slope=.95))
