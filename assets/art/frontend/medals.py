"""The eight medals: a disc that takes the tier's colour, and an emblem to lay on it."""
from lib import dragon
from lib.icons import key, shop
from lib.kit import (BLUE, GOLD, GREY, PINK, RED, WOOD, at, both, bow, cel, coin, dot, gem, heart,
                     ramp, ring, rounded, scallop, shape, sparkle, stroke, sym)
from lib.moon import vada
from lib.treasures import kizuna_bow

METAL = ramp("ffffff f4f4f4 c0c0c0 585060")


def swords():
    blade = (cel(sym("M0,-50 L8,-38 L8,18 L0,18"), GREY, 3, (-5, 0))
             + cel(rounded(-5, 20, 10, 24, 4), WOOD, 3) + cel(rounded(-17, 14, 34, 9, 4), GOLD, 3))
    return both(at(0, 0, blade, r=40))


def shield():
    outline = sym("M0,-44 Q20,-32 38,-34 Q42,24 0,46")
    return cel(outline, BLUE, 3.5, (-6, -3), rim=4) + at(0, -2, heart(), s=.8)


EMBLEMS = dict(
    Adventurer=at(-8, 6, dragon.head(), s=.34),
    Warrior=swords(),
    Dreamer=at(-1, 3, vada("asleep"), s=.46),
    MatchMaker=at(-8, 0, kizuna_bow(), s=.9, r=-20) + at(22, 16, heart(PINK), s=.66),
    Shopper=at(-8, -6, shop(), s=1.2) + at(24, 22, coin(), s=.72),
    Defender=shield(),
    Explorer=at(-12, -6, gem(), r=-12) + at(22, 10, key(), s=.95, r=24),
    FashionLeader=at(0, 4, bow(PINK), s=1.5) + sparkle(-18, -32, 10) + sparkle(22, 34, 8))


def draw(sheet):
    disc = (cel(scallop(0, 0, 70, 70, 18), METAL, 3.5, (-3, -5), rim=4)
            + stroke(ring(0, 0, 60), METAL.shade, 3))
    tails = both(at(30, 50, shape("M-20,0H20V62L0,48 -20,62Z", RED.base, RED.line, 3.5),
                    stroke("M0,0V46", "#fff", 7), r=-38))
    sheet.add("Medal/disc", 170, 170, disc, origin="centre")
    sheet.add("Medal/ribbon", 220, 230, tails, origin="centre")
    for name, emblem in EMBLEMS.items():
        sheet.add(f"Medal/{name}", 130, 130, dot(0, 0, 54, "#4a34a0", "#35204f", 3), emblem,
                  origin="centre")
