"""The three card players in each of their moods, a page each."""
from lib.kit import (CREAM, GOLD, GREEN, NAVY, ORANGE, PINK, RED, TEAL, at, both, bow, cel, contour,
                     dot, group, oval, ramp, ring, rounded, scallop, shape, stroke, sym, tube)
from lib.moods import eyes, mouth
from lib.playing_cards import face, suit
from lib.portrait.shopkeepers import FLEECE, billy

MOODS = ("idle", "blink", "cry", "gloat", "beaten")
GRANITE = ramp("dfe3f2 a9aecb 7c80a6 3a3858")
FOX = ORANGE._replace(line="#6a2a20")
MUZZLE = CREAM._replace(line=FOX.line)


def hand_height(mood):
    return dict(gloat=0, cry=26, beaten=86).get(mood, 56)


def stoney(mood):
    boulder = "M-44,-84 20,-92 66,-62 80,10 84,84 56,128 -58,130 -86,86 -80,-4 -70,-54Z"
    facets = (shape("M-44,-84 20,-92 8,-66 -48,-52 -70,-54Z", GRANITE.light)
              + stroke("M62,-40 48,-30 54,-16M-82,52 -62,58 -58,76M40,100 52,84 74,82",
                       GRANITE.shade, 3)
              + "".join(dot(x, y, r, GRANITE.shade) for x, y, r in
                        ((-56, 24, 3), (-48, 34, 2), (58, 36, 3.5), (-20, 104, 3))))
    cracks = stroke("M6,-90 -6,-62 10,-44 0,-24M-80,10 -52,22 -56,44 -34,60"
                    "M82,40 54,52 58,76 34,92",
                    GRANITE.line, 3.4) if mood == "beaten" else ""
    flower = (cel(scallop(36, -106, 9, 9, 6), PINK, 2, (-1, -1)) + dot(36, -106, 4, GOLD.base))
    moss = stroke("M32,-84 36,-104", GREEN.line, 3) + cel(scallop(12, -82, 46, 13, 11), GREEN, 2.6)
    fist = at(90, hand_height(mood), cel("M-18,-14 2,-22 20,-10 20,14 0,22 -20,12Z", GRANITE, 3,
                                         inside=stroke("M-6,-18V-4M7,-18V-4", GRANITE.line, 2)))
    brow = both(cel("M6,-34 54,-50 58,-36 8,-22Z" if mood in ("idle", "blink")
                    else "M8,-52 56,-44 56,-31 8,-39Z", GRANITE._replace(base=GRANITE.shade), 2.6))
    nose = cel("M-7,-16H7L16,18H-16Z", GRANITE, 2.8, (-5, -2), rim=2)
    chain = stroke("M-62,60Q0,104 62,60", GOLD.base, 7, stroke_dasharray="1 8")
    return group(both(cel(rounded(14, 118, 48, 26, 10), GRANITE, 3)),
                 cel(boulder, GRANITE, 3.4, (-9, -6), facets), cracks, moss, flower,
                 at(0, -12, eyes(mood, 32, TEAL, GRANITE, 15)), brow, nose,
                 at(0, 36, mouth(mood, GRANITE.line), s=1.35), chain, both(fist))


def loko(mood):
    """A fox with an ace in his hat band."""
    tail = cel("M30,130C96,140 122,70 100,20C84,52 50,56 34,92Z", FOX, 3,
               inside=shape("M70,50 86,62 92,50 104,66 120,50 104,0Z", CREAM.base))
    legs = both(tube("M18,116V140", NAVY.base, NAVY.line, 18, 2.6),
                cel(ring(24, 146, 19, 10), MUZZLE, 2.6))
    shirt = shape("M-18,36 0,96 18,36Z", "#fff", TEAL.line, 2.4)
    coat = cel(sym("M0,36 C40,36 50,70 44,124 L0,124"), TEAL, 3,
               inside=shirt + dot(0, 104, 3.5, GOLD.base))
    y = hand_height(mood)
    arms = both(tube(f"M36,60Q62,86 76,{y + 12}", TEAL.base, TEAL.line, 15, 2.6),
                cel(ring(78, y + 4, 14, 13), MUZZLE, 2.6,
                    inside=stroke(f"M74,{y - 8}v8M82,{y - 8}v8", FOX.line, 1.8)))
    ear = cel("M22,-48Q44,-88 70,-94Q78,-56 56,-20Z", FOX, 3,
              inside=shape("M38,-46Q50,-70 63,-77Q66,-54 55,-36Z", PINK.light))
    cheeks = shape(sym("M0,2 Q14,14 34,8 Q56,2 84,10 L60,60 L0,60"), CREAM.base)
    head = cel(sym("M0,-58 C36,-58 56,-38 60,-10 L78,6 L64,12 L72,24 Q36,52 0,52"), FOX, 3,
               (-4, -4), cheeks, rim=3)
    hat = at(-4, -52, at(20, -34, face(51), s=.2, r=18),
             cel("M-30,0 -26,-36Q0,-26 26,-38L30,0Z", NAVY, 2.8, rim=2,
                 inside=stroke("M-32,-9H32", RED.base, 11)),
             cel("M-52,-2Q0,-10 52,-4Q40,12 0,10T-52,-2Z", NAVY, 2.8, (0, -3)),
             r=-26 if mood in ("cry", "beaten") else -8)
    return group(tail, legs, coat, arms, both(ear), head,
                 at(0, -12, eyes(mood, 27, GREEN, FOX, 14)), oval(0, 12, 9, 6.5, NAVY.line),
                 oval(-3, 10, 3, 1.8, "#fff"), at(0, 26, mouth(mood, FOX.line, fangs=True)), hat,
                 at(0, 58, bow(RED), s=.6), at(26, 88, suit(1), s=.3))


def goat(mood):
    legs = both(tube("M24,150V172", FLEECE.base, FLEECE.line, 20, 2.6),
                cel(rounded(9, 170, 30, 16, 5), NAVY, 2.6))
    hem = stroke("M-54,164H54", RED.line, 3)
    if mood == "idle":
        figure = billy()
    else:
        y = hand_height(mood) + 44
        hands = {} if mood == "blink" else dict(hands=((-88, y, "fist"), (88, y, "fist")))
        figure = billy(at(0, -10, eyes(mood, 25, GOLD, FLEECE, 12)),
                       None if mood == "blink" else at(0, 33, mouth(mood, FLEECE.line), s=.8),
                       **hands)
    return at(0, -16, legs, figure, hem, s=.94)


def draw(sheet):
    for name, figure in (("Stoney", stoney), ("Loko", loko), ("Billy", goat)):
        for mood in MOODS:
            sheet.add(f"{name}/{mood}", 400, 540,
                      contour(at(0, -20, figure(mood), s=1.65), w=5, colour="#fff"),
                      origin="centre", scale=1.6)
        sheet.new_page()
