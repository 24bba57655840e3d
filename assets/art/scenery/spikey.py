"""The spikey temple: a vermilion shrine among maples and briars."""
from lib.kit import CREAM, GOLD, PINK, RED, dot, ramp, shape, star
from lib.scenery import distance, ground, plants, props
from lib.scenery.distance import DAY_HAZE, distant
from lib.scenery.theme import Piece, add_theme, soft, veiled

BRICK = ramp("ffb4a0 dc7868 b05058 58203c")
JADE = ramp("d8f4d8 84c4a0 549484 204a4c")
BURR = shape(star(19, .6, 9), CREAM.base) + dot(0, 0, 8, RED.shade)


def pagoda():
    floors = "".join(props.slab(-i * 92 + 6, 150 - i * 24, 80, RED)
                     + props.slab(-i * 92 - 6, 26, 40, CREAM)
                     + props.roof(-i * 92 - 58, 270 - i * 36, 46, JADE) for i in range(4))
    return Piece(props.post(0, -440, GOLD, 5) + floors, 280, 450)


def horizon():
    slope = distance.skyline(-190, 18, 7)
    woods = distance.bank(-290, 70, plants.MAPLE, 2)
    return (veiled(woods, "#ffe4d8", .55)
            + veiled(distance.row(slope, [props.torii(), plants.tree(plants.MAPLE)], 8, .42, 3),
                              "#ffdcd0", .45) + distance.hills(slope, "#ecc0a8", "#c88c88"))


def draw(sheet):
    add_theme(
        sheet, "spikey", body=BRICK, fill=ground.bricks(BRICK, 64, 32, radius=4),
        top=ground.cornice(JADE, shape("M-10,-7H10L0,7Z", JADE.shade)),
        specks=[ground.plaque(soft(JADE), BURR), ground.moss(JADE)],
        tufts=[ground.flower(RED, JADE), ground.pebbles(JADE)],
        hangers=[ground.tassel(RED), ground.vine(plants.MAPLE, 3)],
        decor={"gate": props.gateway(BRICK, BURR), "torii": props.torii(), "pagoda": pagoda(),
               "maple": plants.tree(plants.MAPLE), "briar": plants.thorns(plants.DEEP_LEAF, PINK),
               "lantern": props.paper_lantern(), "lamp": props.stone_lantern(JADE),
               "banner": props.banner(RED, BURR), "pillar": props.pillar(BRICK, BURR),
               "lotus": plants.lotus(PINK)},
        far={"pagoda": distant(pagoda(), DAY_HAZE)}, horizon=horizon())
