"""The four roles' weapons. With no lean, each points straight up."""
from lib.kit import GOLD, VIOLET, at, both, bow, dot, scallop, shape, star, sym
from lib.portrait.pen import ball, ink, leaning, paint, piece, rod, slab


def textbook(lean=-8):
    return leaning(lean, slab(-19, -23, 44, 52, 3, "cream", ink("M-14,26H22V-18", "sand", .8)),
                   slab(-24, -28, 44, 52, 3, "blue", paint("M-21,-30V26", "navy", 8)),
                   slab(-11, -19, 25, 13, 2, "white"), ink("M-6,-12.5H9", "blue"),
                   piece(scallop(2, 9, 6.5, 6.5, 5), "pink"), dot(2, 9, 2.4, GOLD.base),
                   piece("M8,24V35L12,32 16,35V24Z", "red"))


def sword(lean=42):
    return leaning(lean,
                   piece("M0,-44 7,-33V14H-7V-33Z", "white", shape("M0,-44H9V14H0Z", "#b4c3e6")),
                   rod("M0,18V34", "wine", 5), ball(0, 37, 4.5, "gold"),
                   piece(sym("M0,11 L12,12 L18,7 Q21,20 10,20 L0,21"), "gold"),
                   ball(0, 16, 4, "red"))


def microphone(lean=32):
    mesh = "".join(f"M{x},-42V-6M-18,{x - 22}H18" for x in (-9, -3, 3, 9))
    return leaning(lean, piece("M-9,-8H9L5,34Q0,38 -5,34Z", "slate"),
                   ball(0, -21, 15, "grey", ink(mesh, "grey", .8)),
                   slab(-12, -11, 24, 7, 3, "pink"),
                   slab(-2.5, 4, 5, 10, 2, "teal"))


def wand(lean=30):
    wing = piece("M8,-14Q18,-28 28,-24Q28,-17 22,-16Q24,-10 17,-10Q14,-5 8,-8Z", "white")
    return leaning(lean, rod("M0,-6V35", "pink", 4.5), ball(0, 37, 4, "gold"), both(wing),
                   at(0, -20, piece(star(18, .56), "gold"), ball(0, 0, 5, "pink")),
                   at(0, 2, bow(VIOLET), s=.36))
