"""What the girls hold. A prop is about 56 units across, centred, and gripped at the bottom."""
from lib.icons import key
from lib.kit import BLUE, HEART, at, both, bow, dot, gem, ring, scallop, shape, sparkle, star, sym
from lib.portrait.extras import flower
from lib.portrait.pen import ball, eyes, ink, leaning, paint, piece, rod, slab, specks
from lib.treasures import kizuna_bow


def _handle(colour="sand", top=0):
    return rod(f"M0,{top}V30", colour, 5)


def _sprig(*head):
    return rod("M0,0Q3,14 0,30", "pine", 3) + "".join(head)


def _pet(colour, ears, *face):
    """A sitting animal; `ears` is its right ear."""
    return (ball(0, 16, 16, colour, ry=14) + both(ears) + ball(0, -4, 20, colour, ry=17)
            + eyes(0, -5, 8) + "".join(face) + both(ball(8, 26, 5.5, colour, ry=4)))


def _steam():
    return paint("M-6,-14q-5,-6 0,-12M6,-14q-5,-6 0,-12", "white", 3)


def _fiddle(colour):
    body = sym("M0,-8 C14,-10 14,2 10,6 C22,14 16,28 0,28")
    return at(0, -10, piece(body, colour), rod("M0,8V-24", "brown", 4),
              slab(-5, -32, 10, 10, 3, colour), ink("M-6,19H6", colour, 3), s=1.15)


SPORT = dict(
    archery=at(0, 6, kizuna_bow(), s=.68),
    racket=_handle("red") + ball(0, -10, 16, "white", ink(
        "M-8,-30V10M0,-30V10M8,-30V10M-16,-19H16M-16,-10H16M-16,-1H16", "grey", 1), ry=20)
    + rod(ring(0, -10, 16, 20), "red", 2.5) + ball(-18, 12, 7, "green"),
    paddle=_handle() + ball(0, -4, 19, "red") + ball(-20, -22, 6, "white"),
    belt=(piece("M-4,2 -20,24 -10,28 2,6ZM4,2 20,24 10,28 -2,6Z", "slate")
          + slab(-27, -8, 54, 12, 4, "slate") + slab(-7, -11, 14, 18, 4, "slate")
          + paint("M10,20 15,17", "gold")),
    foil=leaning(8, piece("M-4,10 0,-58 4,10Z", "white"), _handle("wine", 14),
                 rod("M12,16Q16,30 2,32", "gold", 2), piece("M-15,16Q0,-6 15,16Z", "gold")),
    football=ball(0, 2, 22, "white", at(0, 2, shape(star(9, .8), "#30306f")), specks(
        "navy", 13, (0, -21), (22, -5), (14, 21), (-14, 21), (-22, -5))),
    basketball=ball(0, 2, 22, "orange", ink(
        "M0,-22V26M-24,2H24M-16,-16Q-4,2 -16,20M16,-16Q4,2 16,20", "orange")),
    bat=leaning(12, piece("M-3,30 -8,-24Q0,-38 8,-24L3,30Z", "sand"))
    + ball(-16, 8, 9, "white", paint("M-21,2Q-14,8 -21,15", "red", 1.6)),
    surfboard=leaning(8, piece(sym("M0,-40 C20,-20 18,14 12,34 L0,34"), "gold",
                               paint("M0,-40V34", "red", 8), paint("M0,-40V34", "white", 2))),
    skateboard=leaning(14,
                       slab(-11, -34, 22, 66, 11, "violet", paint("M4,-10 -4,0H4L-4,10", "gold")),
                       both(slab(8, -24, 7, 10, 3, "gold"), slab(8, 12, 7, 10, 3, "gold"))),
    skate=(rod("M-18,24H18Q24,24 24,19M-10,16V24M12,16V24", "grey", 2.5)
           + piece("M-17,-22H2Q2,-2 14,2T20,16H-17Z", "white")
           + paint("M-5,-14H1M-4,-7H3M0,0 6,-2", "pink", 2)),
    streamer=rod("M0,30 4,-6", "white", 2.5)
    + rod("M4,-6C-30,-6 -24,-26 0,-22S28,-36 4,-38T-20,-44", "pink", 4),
    stopwatch=slab(-5, -26, 10, 10, 2, "red") + ball(0, 3, 21, "grey") + ball(0, 3, 15, "white")
    + paint("M0,3 7,-6", "red"),
    chequers=rod("M-6,30 -16,-28", "grey", 3) + piece(
        "M-16,-28Q4,-32 24,-26L27,2Q8,-4 -11,2Z", "white",
        shape("M-16,-34h11v15h-11zM6,-34h10v15H6zM-5,-19H6v10H-5zM16,-19h12v10H16z"
              "M-16,-9h11v12h-11zM6,-9h10v12H6z", "#30306f")),
    megaphone=_handle("slate", 8) + leaning(-15, piece("M-22,-5 18,-20V20L-22,7Z", "red", paint(
        "M0,-20V20", "white", 6)), ball(18, 0, 6, "white", ry=20)),
    pickaxe=_handle("orange", -22) + piece("M-27,-10Q0,-38 27,-10Q0,-22 -27,-10Z", "grey"),
    kite=rod("M0,14Q-10,22 0,32", "white", 1) + piece("M0,-32 21,-10 0,18 -21,-10Z", "red", shape(
        "M0,-32 21,-10H-21L0,18Z", "#ffd23c")) + at(-4, 22, bow(BLUE), s=.3),
    juggling=ball(0, 14, 10, "red") + ball(-16, -8, 9, "gold") + ball(12, -24, 9, "blue"),
    shield=piece(sym("M0,-26 Q10,-19 22,-20 C24,6 14,20 0,28"), "blue",
                 at(0, -2, piece(star(13), "gold"))))

FOOD = dict(
    cupcake=piece("M-17,2H17L12,24H-12Z", "sand", ink("M-6,4 -5,24M6,4 5,24", "sand", 1.2))
    + piece("M-19,4C-28,-6 -16,-11 -13,-10C-12,-24 12,-24 13,-10C16,-11 28,-6 19,4Z", "pink")
    + ball(0, -23, 5, "red"),
    teapot=rod("M14,-4C32,-10 30,14 14,14M-14,12Q-24,8 -26,-6", "white") + ball(0, -15, 4, "blue")
    + ball(0, 5, 19, "white", paint("M-20,-5H20", "blue"), ry=17) + flower(0, 9, 5, "blue"),
    lemonade=rod("M3,0 7,-24 16,-27", "red", 2.5) + piece("M-15,-14H15L11,25H-11Z", "sky", shape(
        "M-15,-5H15V26H-15Z", "#ffe55c"))
    + ball(-14, -14, 9, "gold", ink("M-14,-21V-7M-21,-14H-7", "gold", 1)),
    honey=slab(-17, -8, 34, 32, 11, "orange", paint("M-6,9H6", "cream", 12))
    + slab(-15, -14, 30, 9, 4, "cream") + ball(12, -31, 4, "white")
    + ball(12, -24, 8, "gold", ink("M10,-31V-17M15,-31V-17", "gold", 2.4), ry=6),
    bread=leaning(14, slab(-11, -34, 22, 64, 11, "sand",
                           paint("M-5,-18 5,-23M-5,-5 5,-10M-5,8 5,3", "cream", 3.5))),
    peach=piece("M0,-16C26,-22 32,22 0,24C-32,22 -26,-22 0,-16Z", "pink",
                dot(-8, -2, 12, "#ffd0b8"))
    + ink("M0,-15Q9,2 3,16", "pink") + piece("M0,-16Q4,-30 20,-25Q14,-13 0,-16Z", "green"),
    riceball=piece("M-8,-17Q0,-27 8,-17L23,9Q28,23 12,23H-12Q-28,23 -23,9Z", "white")
    + slab(-9, 7, 18, 16, 2, "pine") + eyes(0, -3),
    chocolate=leaning(10, slab(-15, -26, 30, 46, 3, "brown",
                               ink("M0,-26V4M-15,-15H15M-15,-4H15", "brown")),
                      slab(-17, 4, 34, 22, 2, "red", paint("M-17,7H17", "gold", 5))),
    icecream=piece("M-13,0H13L0,32Z", "sand") + piece(scallop(0, -4, 14, 10, 8), "teal")
    + piece(scallop(0, -19, 12, 10, 7), "pink") + ball(2, -32, 4, "red"),
    noodles=_steam() + rod("M6,-2 26,-22M10,0 29,-16", "sand", 1.5) + ball(0, 0, 20, "gold", ry=8)
    + piece("M-25,0H25Q24,18 10,22V25H-10V22Q-24,18 -25,0Z", "red", paint("M-24,8H24", "white")),
    carrot=piece("M0,-10Q-20,-24 -10,-32L-2,-22Q0,-40 8,-32L5,-20Q20,-30 18,-20Z", "green")
    + piece("M-11,-8Q0,-18 11,-8Q8,16 0,32Q-8,16 -11,-8Z", "orange",
            ink("M-10,0H-2M3,9H9", "orange")))

NATURE = dict(
    gemstone=at(0, 2, gem(), s=.75) + sparkle(18, -20, 8),
    fossil=ball(0, 2, 22, "sand", ink("M20,10C8,30 -20,16 -14,-4C-8,-20 14,-12 11,3C8,14 -6,10 -4,1"
                                      "Q0,-4 3,1", "sand", 2.2)),
    clover=_sprig(*(at(0, -8, at(0, -11, piece(HEART, "green"), s=.46), r=45 + 90 * i)
                    for i in range(4))),
    can=rod("M10,-6C30,-16 30,16 12,14M-12,14 -24,-6", "teal") + slab(-14, -8, 28, 31, 5, "teal")
    + at(-25, -8, ball(0, 0, 7, "gold", ry=3.5), r=-30) + flower(0, 8, 5, "white"),
    maple=_sprig(piece("M0,8 -20,6 -15,-1 -26,-14 -12,-13 -11,-22 -6,-17 0,-32 6,-17 11,-22 12,-13"
                       " 26,-14 15,-1 20,6Z", "orange"),
                 ink("M0,8V-18M-13,-7 0,4 13,-7", "orange", 1.4)),
    mushroom=slab(-8, -2, 16, 28, 7, "cream") + piece(
        "M-24,2C-26,-30 26,-30 24,2Q0,8 -24,2Z", "red",
        specks("white", 8, (-12, -6), (2, -14), (13, -3))),
    bouquet=piece("M-17,-2H17L3,30H-3Z", "cream") + flower(-12, -8, 8, "pink")
    + flower(12, -8, 8, "lilac") + flower(0, -21, 9, "red"),
    snowman=ball(0, 13, 17, "white", ry=14) + ball(0, -8, 13, "white") + eyes(0, -11, 5)
    + rod("M-10,3Q0,7 10,3L12,12", "red", 3) + paint("M0,-6 6,-5", "orange", 3.5)
    + piece("M-9,-18 -6,-30H7L9,-18Z", "blue"),
    cat=_pet("orange", piece("M5,-18 19,-28 19,-8Z", "orange"),
             ink("M-5,1Q-2,5 0,1Q2,5 5,1M14,0H24M-14,0H-24M0,-20V-14", "orange", 1.5)),
    dog=_pet("cream", "", both(piece("M12,-19Q28,-18 25,4Q14,4 12,-19Z", "brown")),
             paint("M0,6V9", "pink", 5), ink("M-1,0H1", "navy", 5)),
    rabbit=_pet("white", ball(9, -26, 6, "white", paint("M9,-32V-20", "pink", 4), ry=14),
                paint("M0,1h.1", "pink", 4.5)),
    teddy=_pet("brown", ball(15, -18, 7, "brown"), ball(0, 3, 7, "cream", ry=5),
               ink("M0,1h.1", "brown", 4)),
    lamb=piece(scallop(0, 6, 23, 18, 10), "white") + both(ball(15, -4, 7, "sand", ry=3.5))
    + ball(0, 0, 12, "sand") + piece(scallop(0, -12, 9, 5, 6), "white") + eyes(0, 0, 5),
    bird=piece("M12,6 29,-2 24,14Z", "blue") + ball(0, 6, 18, "blue", dot(-6, 18, 13, "#fff7e8"))
    + piece("M-16,-3 -27,2 -16,6Z", "gold") + ink("M-8,-1v1", "navy", 4)
    + ink("M2,6Q8,16 15,6", "blue"),
    frog=ball(0, 10, 21, "green", dot(0, 26, 13, "#fff7e8"), ry=15)
    + both(ball(11, -5, 7.5, "green"))
    + eyes(0, -6, 11) + ink("M-8,6Q0,12 8,6", "green"),
    beetle=both(ink("M12,0 23,-6M14,9H25M12,17 22,24M3,-16 9,-26", "navy", 2.4))
    + ball(0, -9, 10, "slate") + ball(0, 8, 18, "red", ink("M0,-10V26", "red"),
                                      both(specks("navy", 6, (8, 1), (10, 13)))),
    fish=piece("M12,2 27,-11V15Z", "orange") + ball(-5, 2, 21, "orange", paint(
        "M-6,-14Q0,2 -6,18M8,-14Q12,2 8,18", "white", 4), ry=14) + ink("M-16,-2v1", "navy", 4),
    shark=piece("M-26,6Q-22,-10 -4,-10L6,-24 9,-7Q16,-4 19,0L28,-10 26,18 18,10Q-10,28 -26,6Z",
                "blue",
                paint("M-26,12Q-6,22 16,12", "white", 10)) + ink("M-14,-1v1", "navy", 4))

ARTS = dict(
    brush=_handle("sand", -8) + piece("M-6,-8C-12,-22 0,-26 2,-36C10,-24 10,-16 6,-8Z", "white",
                                      shape("M-12,-40H12V-20H-12Z", "#30306f")),
    book=leaning(-6, slab(-17, -20, 38, 46, 3, "cream"), slab(-20, -24, 38, 46, 3, "wine", ink(
        "M-13,-24V22", "wine")), at(2, -3, piece(star(9), "gold"))),
    quill=piece("M-2,18C-16,-6 0,-28 20,-34C24,-14 16,8 -2,18Z", "sky")
    + ink("M-5,30Q2,0 14,-22", "sky"),
    palette=piece("M-26,0C-26,-26 26,-26 26,0C26,12 12,6 10,14C6,30 -26,22 -26,0Z", "sand")
    + ball(-14, -4, 4.5, "red") + ball(-2, -11, 4.5, "gold") + ball(12, -6, 4.5, "blue")
    + ball(-10, 10, 4.5, "green"),
    camera=slab(-10, -18, 20, 10, 3, "slate") + slab(-25, -12, 50, 34, 6, "slate", paint(
        "M-25,-8H25", "grey", 9)) + ball(0, 6, 13, "grey") + ball(0, 6, 8, "blue")
    + dot(-3, 3, 2.4, "#fff"),
    notes=rod("M-6,14V-18L20,-24V8", "gold", 4) + ball(-13, 15, 9, "gold", ry=7)
    + ball(13, 9, 9, "gold", ry=7),
    guitar=leaning(16, _fiddle("red")),
    violin=leaning(-14, _fiddle("sand")) + rod("M-22,16 24,-8", "cream", 1.5),
    keyboard=slab(-27, -10, 54, 32, 4, "violet") + slab(-23, 0, 46, 18, 1, "white", ink(
        "M-14,0V18M-5,0V18M5,0V18M14,0V18", "navy", 1.2), ink("M-14,0V8M-5,0V8M14,0V8", "navy", 5)),
    drum=slab(-22, -6, 44, 30, 7, "red", paint("M-22,2 -11,20 0,4 11,20 22,2", "gold", 2.4))
    + ball(0, -6, 22, "cream", ry=8) + both(rod("M5,-10 22,-28", "sand", 2.5)),
    trumpet=leaning(-50, rod("M-26,0H10M-14,0V10H6V0M-8,0V-8M-1,0V-8", "gold", 3.5),
                    piece("M8,-3Q20,-4 27,-15V15Q20,4 8,3Z", "gold")),
    maracas=both(at(7, 0, _handle(), ball(0, -12, 11, "gold", paint("M-12,-16H12", "red", 4),
                                          paint("M-12,-8H12", "green", 4), ry=14), r=20)),
    mask=_handle("gold") + piece("M-20,-24Q0,-17 20,-24C26,22 -26,22 -20,-24Z", "white")
    + both(ink("M5,-9Q10,-16 15,-9", "navy", 2.6)) + piece("M-9,-2H9Q0,13 -9,-2Z", "red"),
    vase=piece(sym("M0,-22 L12,-22 Q4,-12 12,-6 C28,6 18,20 10,25 L0,25"), "orange",
               paint("M-22,6" + "l5.5,-5 5.5,5" * 4, "cream", 2.6)),
    yarn=rod("M-14,-26 6,10M18,-24 -4,10", "grey", 2) + ball(0, 6, 19, "pink", ink(
        "M-18,0Q0,-4 14,18M-14,-8Q8,-8 19,10M-18,10Q-6,8 4,25", "pink", 1.4)),
    crane=piece("M-4,12 6,-26 16,10Z", "pink") + piece(
        "M0,22 -16,12 -21,-8 -28,-4 -20,-17 -9,6 8,6 28,-12 17,14Z", "red")
    + ink("M-9,6 0,22 8,6", "red", 1.2),
    fan=piece("M0,24 -28,-8Q0,-36 28,-8Z", "white", dot(0, -8, 9, "#ff5560"),
              paint("M-28,-8Q0,-36 28,-8", "gold", 8), ink("M0,24 -15,-20M0,24 15,-20", "grey", 1)),
    handbag=rod("M-11,-2C-12,-26 12,-26 11,-2", "gold", 2.5)
    + piece("M-18,-4H18L23,24H-23Z", "pink")
    + ink("M-19,4Q0,16 19,4", "pink") + ball(0, 10, 3.5, "gold"),
    sock=piece("M-6,-28H16V8Q16,14 10,18L-8,27C-22,30 -26,16 -16,11L-6,5Z", "white",
               paint("M-8,-22H18M-8,-11H18M-8,0H18", "teal", 5), dot(-19, 22, 9, "#ff84b7")),
    cards="".join(at(0, 22, slab(-12, -44, 24, 36, 3, "white"), r=turn) for turn in (-26, 26, 0))
    + at(0, -5, shape(HEART, "#ff5560"), s=.3),
    sceptre=_handle("gold", -6) + ball(0, -12, 12, "pink")
    + piece("M-10,-21 -12,-34 -5,-29 0,-37 5,-29 12,-34 10,-21Z", "gold"),
    wishing=_handle("white", -4) + at(0, -12, piece(star(21, .55), "gold"), eyes(0, 0, 4)),
    bubbles=_handle("pink", 8) + rod(ring(0, 0, 8), "pink", 2.5) + "".join(
        dot(x, y, r, "#d8f7ff", "#2a7be4", 1.5, fill_opacity=.7)
        + dot(x - r / 3, y - r / 3, r / 4, "#fff")
        for x, y, r in ((-12, -20, 10), (14, -18, 7), (6, -36, 6))),
    firework=rod("M0,30V0", "grey", 2) + at(0, -12, piece(star(24, .4, 8), "orange"),
                                            shape(star(12, .45, 8), "#fff3a6")))

GADGETS = dict(
    crystal=piece("M-12,12H12L17,25H-17Z", "gold") + ball(0, -4, 20, "lilac") + sparkle(-4, -7, 10),
    telescope=leaning(-48, slab(-28, -5, 20, 10, 2, "gold"), slab(-14, -8, 26, 16, 2, "navy"),
                      slab(10, -11, 16, 22, 3, "gold")),
    magnifier=_handle("brown", 8) + ball(0, -9, 19, "gold") + ball(0, -9, 14, "sky")
    + paint("M-8,-11Q-7,-17 -1,-18", "white"),
    jigsaw=leaning(-10, piece("M-18,-14H-6A8 8 0 1 1 6,-14H18V-2A8 8 0 1 1 18,10V22H-18V10"
                              "A7 7 0 1 0 -18,-2Z", "green")),
    train=slab(-19, -18, 9, 16, 2, "slate") + slab(-25, -6, 34, 22, 8, "pine")
    + slab(3, -20, 22, 36, 3, "red") + slab(8, -14, 12, 11, 2, "sky") + ball(-13, 18, 7, "gold")
    + ball(13, 16, 9, "gold"),
    plane=piece("M-6,10 -4,24 6,12Z", "grey") + piece("M-27,0 27,-22 14,20 -6,10Z", "white")
    + ink("M27,-22 -10,7", "white"),
    umbrella=rod("M0,-10V30", "sand", 3) + piece(
        "M-28,-4C-26,-36 26,-36 28,-4Q19,-11 10,-4Q0,-11 -10,-4Q-19,-11 -28,-4Z", "blue",
        shape("M0,-29Q-12,-20 -10,-2H10Q12,-20 0,-29Z", "#fff")),
    clock=both(ball(14, -16, 8, "gold")) + ball(0, 4, 21, "red") + ball(0, 4, 15, "white")
    + ink("M0,-6V4L7,8", "navy", 2.4),
    rocket=leaning(14, piece("M-7,14 0,32 7,14Z", "gold"), piece("M0,-6 19,20H-19Z", "red"),
                   piece(sym("M0,-34 C14,-20 14,0 9,16 L0,16"), "white",
                         paint("M-12,-29H12", "red", 13)),
                   ball(0, -7, 5.5, "blue")),
    letter=leaning(-8, slab(-24, -12, 48, 34, 3, "cream"), ink("M-23,-10 0,8 23,-10", "cream"),
                   ball(0, 7, 5, "red")),
    radio=rod("M8,-12V-34", "slate", 3) + slab(-14, -14, 28, 42, 6, "gold")
    + slab(-8, -8, 16, 10, 2, "teal") + ink("M-7,9H7M-7,14H7", "gold"),
    pencil=leaning(10, slab(-7, -16, 14, 46, 2, "gold", ink("M0,-16V30", "gold", 1)),
                   piece("M-7,-16 0,-34 7,-16Z", "cream", dot(0, -34, 7, "#30306f"))),
    abacus=slab(-24, -16, 48, 38, 4, "brown") + slab(-19, -11, 38, 28, 1, "cream")
    + specks("red", 8, (-13, -5), (-5, -5), (13, -5)) + specks("blue", 8, (-13, 3), (5, 3), (13, 3))
    + specks("pine", 8, (-13, 11), (-5, 11), (3, 11)),
    lantern=rod("M-10,-16C-12,-34 12,-34 10,-16", "grey", 2) + slab(-13, -12, 26, 30, 9, "gold")
    + sparkle(0, 3, 10) + slab(-14, -18, 28, 8, 3, "pine") + slab(-16, 16, 32, 9, 3, "pine"),
    gamepad=piece(sym("M0,-10 L16,-12 C30,-8 32,24 20,20 L10,11 L0,11"), "violet")
    + paint("M-20,0H-10M-15,-5V5", "white", 3.5) + specks("gold", 6, (12, 3), (19, -3)),
    laptop=slab(-22, -18, 44, 32, 4, "grey") + slab(-18, -14, 36, 24, 1, "navy")
    + paint("M-12,-8 -6,-3 -12,2M-2,3H6", "green", 2.4) + piece("M-22,14H22L27,23H-27Z", "grey"),
    hammer=leaning(10, _handle("brown", -10), slab(-20, -26, 40, 22, 4, "grey",
                                                   ink("M-12,-26V-4M12,-26V-4", "grey"))),
    bulb=slab(-8, 8, 16, 17, 4, "grey") + piece("M-8,10C-8,2 -18,-2 -18,-12C-16,-36 16,-36 18,-12"
        "C18,-2 8,2 8,10Z", "gold") + paint("M-3,8 -6,-10 0,-6 6,-10 3,8", "white", 2),
    flask=piece("M-6,-22H6V-8L21,17Q23,24 15,24H-15Q-23,24 -21,17L-6,-8Z", "white", shape(
        "M-24,4H24V26H-24Z", "#7ddb48"), specks("white", 5, (-5, 15), (6, 10)))
    + ball(4, -31, 4, "green"),
    boat=piece("M2,-30Q22,-10 22,6H2Z", "white") + piece("M-3,-20V6H-20Z", "red")
    + piece("M-26,10H26L16,24H-16Z", "sand"),
    key=at(0, 0, key(), r=-25),
    map=piece("M-25,-14 -8,-19 8,-14 25,-19V18L8,23 -8,18 -25,23Z", "cream",
              ink("M-8,-19V18M8,-14V23", "sand", .8), paint("M-18,14Q-14,-6 -2,4T10,-2", "pine", 2))
    + paint("M12,-11 20,-3M20,-11 12,-3", "red"),
    dice=leaning(12, slab(-19, -16, 38, 38, 8, "white"),
                 specks("navy", 7, (-9, -6), (9, 12), (9, -6),
                                                                (-9, 12)),
                 specks("red", 7, (0, 3))),
    candle=slab(-8, -10, 16, 30, 3, "cream") + slab(-18, 18, 36, 7, 3, "gold")
    + piece("M0,-34C12,-20 8,-12 0,-12S-10,-20 0,-34Z", "orange", dot(0, -16, 4, "#fff3a6")),
    hourglass=piece(sym("M0,-22 L14,-22 Q15,-6 3,0 Q15,6 14,22 L0,22"), "sky", shape(
        "M-14,-11H14L0,2ZM0,8 16,22H-16Z", "#ff84b7")) + rod("M-17,-24H17M-17,24H17", "gold"),
    pillow=leaning(-8,
                   piece("M-26,-16Q0,-10 26,-16Q20,3 26,22Q0,16 -26,22Q-20,3 -26,-16Z", "white"),
                   paint("M-7,-3H7L-7,9H7", "blue")),
    firstaid=rod("M-8,-10V-18H8V-10", "grey", 3) + slab(-23, -10, 46, 34, 6, "white")
    + paint("M-8,7H8M0,-1V15", "pine", 7))

PROPS = {**SPORT, **FOOD, **NATURE, **ARTS, **GADGETS}
