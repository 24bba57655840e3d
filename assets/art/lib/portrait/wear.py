"""The three accessories, on the portrait grid about the points where the game places them."""
from lib.kit import GOLD, HEART, RED, at, both, bow, cel, ramp, shape, stroke
from lib.portrait.pen import piece

FUR = ramp("ffffff fff6f0 e6cfdc 5a2a55")


def cat_ears():
    return both(cel("M19,7Q34,-14 57,-17Q68,6 60,31Q42,12 19,7Z", FUR, 3, (-3, -2)),
                shape("M33,6Q42,-5 53,-8Q58,5 56,19L50,12 46,14 43,7Z", "#ff9fc6"))


def ribbon():
    tails = (piece("M-2,2Q-14,16 -16,32L-8,28 -2,35Q0,18 4,4Z", RED)
             + piece("M2,2Q14,16 16,32L8,28 2,35Q0,18 -4,4Z", RED))
    return tails + bow(RED) + piece("M0,-6 6,0 0,6 -6,0Z", GOLD)


def choker():
    return (shape("M-14,-3Q0,2 14,-3V4Q0,9 -14,4Z", "#6546c9", "#35204f", 1.8)
            + stroke("M-11,0Q-8,1 -5,1.3", "#c5adff", 1.2)
            + at(0, 8, shape(HEART, "#ff84b7", "#842561", 6), s=.27))
