"""Six heroic full-length poses, each about the middle of its head."""
from lib.icons import key
from lib.kit import GOLD, RED, at, gem, sparkle
from lib.portrait.cast import GIRLS, INFINITY
from lib.portrait.pen import ball, piece, rod, slab
from lib.portrait.props import PROPS
from lib.portrait.standing import Stance, cape, standing


def erika():
    stance = Stance(((-48, 128, "fist"), (98, 42, "fist")), ((-62, 222, 8), (58, 216, 0)), -4, -4,
                    .4)
    return standing(GIRLS[11], stance, ("", at(0, -42, PROPS["foil"], s=1.6)), cape(GOLD))


def yuria():
    swirl = rod("M112,-22C150,-90 60,-140 -30,-112S-150,-30 -122,40S-150,150 -104,190", "pink", 8)
    stance = Stance(((-104, 88, "wave"), (98, 38, "fist")), ((-8, 232, -24), (62, 192, -50)), 7, -9,
                    -.4)
    return standing(GIRLS[44]._replace(eyes="happy"), stance,
                    ("", rod("M-2,10 14,-60", "white", 3)), swirl)


def rina():
    board = at(0, 244, ball(-54, 14, 11, "gold"), ball(54, 14, 11, "gold"),
               piece("M-104,-16Q-90,-4 -70,-4H70Q90,-4 104,-16Q106,8 72,9H-72Q-106,8 -104,-16Z",
                     "violet"))
    stance = Stance(((-102, 104, "wave"), (96, 40, "peace")), ((-48, 219, 0), (48, 219, 0)), -11, 8,
                    .5)
    return standing(GIRLS[55], stance, behind=board)


def airi():
    stance = Stance(((-96, 44, "peace"), (96, 40, "wave")), ((-50, 200, 40), (36, 226, 16)), 5, -7,
                    0)
    satchel = slab(-76, 112, 44, 42, 9, "sand") + at(-62, 108, gem(), s=.45, r=-20)
    return standing(GIRLS[5], stance, behind=satchel) + at(112, -16, gem(), r=14, s=.95)


def infinity():
    stance = Stance(((-48, 128, "fist"), (102, 70, "wave")), ((-22, 230, -20), (26, 224, 24)), 3,
                    -6,
                    .3)
    orb = ball(112, 14, 24, "lilac") + sparkle(108, 10, 13)
    return standing(INFINITY._replace(mouth="fang"), stance, behind=cape(RED)) + orb


def zorine():
    tail = piece("M-20,62C-60,50 -84,96 -128,70L-116,92 -130,108C-84,124 -56,80 -18,78Z", "gold")
    stance = Stance(((-58, 126, "fist"), (98, 36, "fist")), ((-40, 228, -12), (52, 196, -24)), -5,
                    6,
                    .35)
    return standing(GIRLS[100]._replace(eyes="round/happy", mouth="laugh"), stance,
                    ("", at(6, -28, key(), s=1.6, r=-25)), tail)
