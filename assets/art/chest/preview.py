"""The preview of the next episode: its titles, its cast and its 24 screens."""
from lib import dragon, enemies
from lib import rig_poses as poses
from lib.icons import key, padlock, trophy
from lib.kit import (BLUE, GOLD, GREEN, INK, NAVY, ORANGE, PINK, RED, TEAL, VIOLET, at, box, clip,
                     coin, contour, dot, fade, gem, glow, group, heart, label, mix, oval, rays,
                     rounded, sparkle, stroke)
from lib.portrait.heroes import erika, infinity, rina, yuria
from lib.portrait.shopkeepers import billy, solomon
from lib.rig import figure
from lib.rig_costumes import ICHIKA, INFINITY, ZORINE
from lib.treasures import kizuna_bow

WINDOW = rounded(-290, -124, 580, 248, 22)
NUMERALS = "XII I II III IV V VI VII VIII IX X XI".split()


def runner(costume, pose, x=0, ground=116):
    return at(x, ground, figure(costume, pose), s=.8)


def monster(art):
    return at(0, 96, art, s=1.7)


def close_up(hero):
    return at(0, -14, hero, s=1.25)


def prop(art):
    return at(0, 0, art, s=2.9, r=-10)


def screens():
    """A picture, a caption and a colour each. Four follow each member of the cast."""
    return (
        (runner(INFINITY, poses.cast_spell(.5)), "SHE HAS|A PLAN!", RED),
        (prop(padlock()), "MORE|LOCKS!", NAVY),
        (monster(enemies.spikey(0)), "SHARPER|SPIKES!", ORANGE),
        (runner(ZORINE, poses.plummet(0)), "DEEPER|PITS!", VIOLET),
        (prop(coin()), "PRICES|SLASHED!", TEAL),
        (prop(gem()), "GENUINE|GEMS!", BLUE),
        (at(0, 0, billy(), s=.95), "WHOSE|GOAT?", GOLD),
        (runner(ICHIKA, poses.knocked_out(0), 10, 70), "NO|REFUNDS!", PINK),
        (close_up(erika()), "A DUEL|AT DAWN!", RED),
        (monster(enemies.walker(0)), "A WORTHY|RIVAL?", VIOLET),
        (monster(enemies.rockeye()), "WHO WILL|BLINK?", TEAL),
        (prop(trophy()), "ONLY ONE|CAN WIN!", BLUE),
        (close_up(yuria()), "THE BIG|SHOW!", VIOLET),
        (at(0, 0, enemies.bird(0), s=1.6), "HIGH|NOTES!", BLUE),
        (monster(enemies.plant(0)), "A TOUGH|CROWD!", GREEN),
        (runner(ICHIKA, poses.victory(.25)), "ENCORE!|ENCORE!", ORANGE),
        (close_up(rina()), "FULL|SPEED!", GOLD),
        (at(0, 0, enemies.punky(0), s=1.5), "LOOK|OUT!", NAVY),
        (at(-10, -10, dragon.flying(.25), s=.42), "NEED A|LIFT?", BLUE),
        (runner(ZORINE, poses.jump(.5)), "ONE BIG|LEAP!", GREEN),
        (prop(key()), "ONE|KEY...", NAVY),
        (at(0, 0, kizuna_bow(), s=1.7, r=20), "ONE|BOND...", VIOLET),
        (prop(heart()), "99|FRIENDS...", PINK),
        (runner(ICHIKA, poses.run(.6), -44) + runner(ZORINE, poses.run(.1), 56),
         "DON'T|MISS IT!", GOLD),
    )


def screen(art, caption, c, side):
    x = 150 * side
    words = (label(-116 * side, y, line, 48, line=c.line)
             for y, line in zip((-12, 48), caption.split("|")))
    return group(box(-296, -124, 600, 268, 28, INK, opacity=.4),
                 clip(WINDOW, box(-290, -124, 580, 248, 0, fade(c.base, c.shade)),
                      rays(x, 0, 600, 14, "#fff", .16), glow(x, 0, 190, "#fff", .8), at(x, 0, art)),
                 stroke(WINDOW, c.line, 17), stroke(WINDOW, "#fff", 9), *words)


def title(kanji, name, promise):
    return group(label(0, -10, kanji, 250, fade("#fff", GOLD.light, GOLD.base), RED.line),
                 label(0, 140, name, 100), label(0, 226, promise, 42, GOLD.light),
                 sparkle(-290, -220, 32), sparkle(292, 40, 24))


def time_tunnel():
    dials = (at(0, 0, dot(0, 0, 300, "none", "#fff", 4), dot(0, 0, 226, "none", "#fff", 2),
                *(at(0, 0, label(0, -246, numeral, 44, line=None), r=30 * hour)
                  for hour, numeral in enumerate(NUMERALS)), s=size, r=size * 40, opacity=.45)
             for size in (.36, .62, 1.05, 1.6))
    return group(dot(0, 0, 500, mix(NAVY.base, VIOLET.shade, .5)),
                 rays(0, 0, 500, 12, VIOLET.base, .4), glow(0, 0, 300, PINK.base, .8), *dials,
                 stroke("M0,-70V0L38,26", "#fff", 7, opacity=.7))


def draw(sheet):
    for i, shot in enumerate(screens()):
        sheet.add(f"Preview/screen{i:02}", 612, 292, screen(*shot, 1 if i % 2 else -1),
                  origin="centre", scale=1.25)
    cast = {name: at(0, -190, hero(), s=2.1) for name, hero in (
        ("Infinity", infinity), ("Erika", erika), ("Yuria", yuria),
        ("Rina", rina))}
    # The gaps under her curls would glare like eyes in her silhouette.
    cast["Erika"] = oval(6, -86, 136, 58, "#fff") + cast["Erika"]
    cast["Solomon"] = at(0, 30, solomon(), s=2.6)
    for name, art in cast.items():
        sheet.add(f"Preview/{name}", 720, 960, contour(art, w=7, colour="#fff"), origin="centre",
                  scale=1.25, alone=True)
    sheet.add("Preview/yokoku", 680, 560, title("予告", "YOKOKU", "Next time on Nivalune..."),
              origin="centre", scale=1.25)
    sheet.add("Preview/jikai", 680, 560, title("次回", "JIKAI", "See you next episode!"),
              origin="centre", scale=1.25)
    sheet.add("Preview/titleBack", 720, 1600, box(0, 0, 720, 1600, 0, fade(RED.shade, PINK.shade)),
              rays(360, 800, 1000, 18, ORANGE.base, .35), glow(360, 800, 460, GOLD.base, .7),
              scale=1, alone=True)
    sheet.add("Preview/time", 1000, 1000, time_tunnel(), origin="centre", scale=1.5, alone=True)
