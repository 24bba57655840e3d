"""Ichika's prison: damp green masonry, bars and chains."""
from lib.kit import WOOD, dot, ramp
from lib.scenery import ground, plants, props
from lib.scenery.theme import add_theme, soft

MASONRY = ramp("c8d8c4 90a89c 688080 283c48")


def draw(sheet):
    add_theme(
        sheet, "prison", body=MASONRY, fill=ground.boulders(MASONRY, 6, 3),
        top=ground.cornice(WOOD, dot(0, 0, 3, WOOD.line)),
        specks=[ground.moss(plants.DEEP_LEAF), ground.root(soft(plants.BARK))],
        tufts=[ground.pebbles(MASONRY), ground.toadstool(plants.BARK)],
        hangers=[ground.chain(props.IRON, 3), ground.chain(props.IRON, 5)],
        decor={"bars": props.cell_bars(), "chains": props.shackles(), "torch": props.torch(),
               "window": props.window(MASONRY, "#a8e6ff", bars=True), "barrel": props.barrel(),
               "gate": props.gateway(MASONRY, ground.cog(props.IRON, 14)),
               "pillar": props.pillar(MASONRY)},
        far={})
