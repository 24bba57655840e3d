"""The meadow: turf over warm soil, cherry trees and farmland."""
from lib.kit import CREAM, GOLD, GREEN, PINK, RED, WHITE, WOOD, ramp
from lib.scenery import countryside, distance, ground, plants, props
from lib.scenery.theme import add_theme, soft

SOIL = ramp("f2bd7e d98f57 b4673f 5e2f2a")
THATCH = ramp("ffe9a8 e8bf6a c4934f 7a5230")


def draw(sheet):
    cottage, cherry = props.cottage(CREAM, THATCH), plants.tree(plants.BLOSSOM)
    add_theme(
        sheet, "meadow", body=SOIL, fill=ground.soil(SOIL), top=ground.turf(GREEN),
        specks=[ground.stone(soft(props.GRANITE)), ground.fossil(soft(THATCH)),
                ground.root(soft(WOOD))],
        tufts=[ground.grass(GREEN), ground.flower(WHITE, GREEN), ground.grass(GREEN),
               ground.flower(PINK, GREEN)],
        hangers=[ground.vine(GREEN, 2), ground.vine(GREEN, 3)],
        decor={"tree": plants.tree(plants.LEAF, fruit=RED.base), "cherry": cherry,
               "bush": plants.bush(plants.LEAF, "#fff"), "flowers": plants.tall_flowers(PINK),
               "sunflowers": plants.tall_flowers(GOLD, heart=plants.BARK), "fence": props.fence(),
               "sign": props.signpost(), "scarecrow": props.scarecrow(), "cottage": cottage,
               "rice": plants.reeds(GREEN, THATCH), "rock": props.rock(props.GRANITE, GREEN.base),
               "carp": countryside.carp_streamers(), "haystack": countryside.haystack(THATCH),
               "butterflies": countryside.butterflies(), "pinwheel": props.pinwheel(RED)},
        far={"farm": distance.distant(distance.isle(plants.LEAF, GREEN.base, cherry, cottage,
                                                    plants.tree(plants.LEAF)), distance.DAY_HAZE),
             "rainbow": distance.rainbow()})
