"""Infinity's island and castle: obsidian, gold and cold fire."""
from lib.kit import GOLD, PINK, VIOLET, at, ramp
from lib.scenery import distance, ground, plants, props
from lib.scenery.distance import DUSK_HAZE, distant
from lib.scenery.theme import add_theme, soft

OBSIDIAN = ramp("9070c8 60449c 443078 1c1240")
MAGENTA = ramp("ffc0f0 e868c8 b040a8 501858")
COLD_FIRE = ramp("f0ffff 88f0ff 6898ff 3848b0")
SIGIL = ground.lemniscate(GOLD.base)


def draw(sheet):
    tower = props.turret(OBSIDIAN, MAGENTA, COLD_FIRE.base)
    castle = distance.keep(tower, OBSIDIAN)
    add_theme(
        sheet, "infinity", body=OBSIDIAN, fill=ground.bricks(OBSIDIAN, 128, 128, 3, 14),
        top=ground.cornice(MAGENTA, at(0, 0, ground.lemniscate(GOLD.light, 4.5), s=.58)),
        specks=[ground.plaque(soft(OBSIDIAN), SIGIL), ground.shards(soft(COLD_FIRE))],
        tufts=[ground.lying(ground.shards(MAGENTA))],
        hangers=[ground.chain(GOLD, 4), ground.tassel(MAGENTA)],
        decor={"gate": props.gateway(OBSIDIAN, SIGIL, MAGENTA.shade), "tower": tower,
               "pillar": props.pillar(OBSIDIAN, SIGIL), "brazier": props.brazier(GOLD, COLD_FIRE),
               "banner": props.banner(MAGENTA, SIGIL, hangs=True),
               "flag": props.banner(MAGENTA, SIGIL),
               "hourglass": props.hourglass(GOLD, PINK), "briar": plants.thorns(VIOLET, COLD_FIRE),
               "window": props.window(OBSIDIAN, "#ffb4c8"),
               "battlement": props.battlement(OBSIDIAN)},
        far={"island": distant(distance.isle(OBSIDIAN, MAGENTA.shade, castle), DUSK_HAZE, .3),
             "castle": distant(castle, DUSK_HAZE)},
        horizon=distance.sea(-330, "#f4a8b4", "#58409c", "#ffe4c8"))
