"""The players of the cut-scenes, a page for each group that appears together."""
from dataclasses import replace

from lib import dragon
from lib.kit import BLUE, GOLD, RED, at, contour, sparkle
from lib.lettering import lettering
from lib.moon import vada
from lib.portrait.cast import GIRLS, INFINITY
from lib.portrait.pen import ball
from lib.portrait.shopkeepers import solomon
from lib.portrait.standing import Stance, cape, standing
from lib.rig_costumes import ICHIKA, ZORINE
from lib.rig_costumes import INFINITY as INFINITY_COSTUME
from lib.rig_poses import get_up, lie, plummet, ready, run, stand
from lib.tale import add_figure
from lib.treasures import kizuna_bow

RUN_FRAMES, FALL_FRAMES = 8, 4
CHEERING = ((5, -.3), (11, .3), (44, -.4), (55, .4), (1, .3))


def add_poster(sheet, name, art):
    """Heads line up from one poster to the next, so that one face can melt into another."""
    sheet.add(name, 800, 920, contour(at(0, -190, art, s=2.2), w=6, colour="#fff"),
              origin="centre", scale=1.5, alone=True)


def villain(right_hand, mouth, held=""):
    stance = Stance(((-100, 96, "wave"), right_hand), ((-22, 230, -20), (26, 224, 24)), 0, 0, 0)
    return standing(INFINITY._replace(mouth=mouth), stance, ("", held), cape(RED))


def heroine_with_bow():
    stance = Stance(((-96, 44, "peace"), (98, 50, "fist")), ((-40, 228, -12), (52, 196, -24)), -4,
                    6, .3)
    return standing(GIRLS[100]._replace(mouth="laugh"), stance,
                    ("", at(4, -6, kizuna_bow(), s=1.7, r=-8)))


def cheering(number, turn):
    stance = Stance(((-96, 44, "wave"), (96, 40, "peace")), ((-40, 228, -8), (40, 222, 8)),
                    turn * 8, -turn * 12, turn)
    return at(0, -250 * .8, standing(GIRLS[number]._replace(mouth="laugh"), stance), s=.8)


def add_posters(sheet):
    orb = ball(10, -56, 24, "lilac") + sparkle(6, -60, 13)
    add_poster(sheet, "Tale/infinity", villain((100, 96, "wave"), "fang"))
    add_poster(sheet, "Tale/infinityOrb", villain((102, 70, "wave"), "fang", orb))
    add_poster(sheet, "Tale/infinityBow",
               villain((98, 50, "fist"), "laugh", at(4, -6, kizuna_bow(), s=1.7, r=-8)))
    add_poster(sheet, "Tale/solomon", solomon())
    add_poster(sheet, "Tale/zorineBow", heroine_with_bow())


def draw(sheet):
    add_posters(sheet)
    for eyes in ("smiling", "awake", "asleep"):
        sheet.add(f"Tale/moon/{eyes}", 520, 520, at(0, 0, vada(eyes), s=2.5), origin="centre",
                  scale=1.5)
    sheet.add("Tale/z", 110, 110, lettering("Z", 84, BLUE), origin="centre", scale=1.5)
    sheet.add("Tale/surprise", 110, 190, lettering("!", 150, GOLD), origin="centre", scale=1.5)
    for i in range(FALL_FRAMES):
        falling = replace(plummet(i / FALL_FRAMES), stream=-105)
        add_figure(sheet, f"Tale/fall{i}", ZORINE, falling, 1.3, 370)
    for name, pose in (("lie", replace(lie(0), shift=(10, 56), stream=-60)), ("sit", get_up(2)),
                       ("ready", ready(.2))):
        add_figure(sheet, f"Tale/{name}", ZORINE, pose, 1.15, 420)
    sheet.new_page()
    for i in range(RUN_FRAMES):
        add_figure(sheet, f"Tale/zorineRun{i}", ZORINE, run(i / RUN_FRAMES), 1.05)
        add_figure(sheet, f"Tale/ichikaRun{i}", ICHIKA, run((i + 3) / RUN_FRAMES, "glad"), 1.05)
    sheet.new_page()
    offer = replace(stand(0, "glad"), far_hand=(56, 6), grips=("fist", "open"), lean=6,
                    far_arm_in_front=True)
    add_figure(sheet, "Tale/offer", ZORINE, offer, 1.3)
    add_figure(sheet, "Tale/lonely", INFINITY_COSTUME, replace(stand(0, "worried"), nod=8), 1.3)
    add_figure(sheet, "Tale/ichikaReady", ICHIKA, ready(.6), 1.15)
    sheet.add("Tale/zadov", 620, 470, at(0, 0, dragon.flying(.1), s=.68), origin=(300, 270),
              scale=1.5)
    sheet.add("Tale/farewell", 680, 170, lettering("See you!", 120, GOLD), origin="centre",
              scale=1.5)
    for i, (number, turn) in enumerate(CHEERING):
        sheet.add(f"Tale/friend{i}", 230, 330, cheering(number, turn), origin=(115, 320),
                  pivot="origin", scale=1.5)
