"""The two shopkeepers from the waist up, about the middle of the head."""
from lib.kit import GOLD, at, both, cel, coin, dot, group, oval, ramp, ring, shape, stroke, sym
from lib.portrait.bust import head_layers
from lib.portrait.cast import INFINITY
from lib.portrait.clothes import draw_top
from lib.portrait.extras import LOOP
from lib.portrait.hair import mass
from lib.portrait.palette import CLOTH, SKIN
from lib.portrait.pen import ball, ink, paint, piece, rod
from lib.portrait.standing import arm

COAT = sym("M0,59 L12,58 C28,61 44,62 48,78 C52,100 54,130 54,160 L0,160")
FLEECE = ramp("ffffff fff4e2 e6cdb8 6a4040")
# Solomon is Infinity behind false whiskers; the hair, the eyes and the hat pin give it away.
SOLOMON = INFINITY._replace(back="pixie", eyes="calm/happy", brows="thick", mouth="open",
                            extras=["glasses"])
SOLOMON_CLOTHES = INFINITY._replace(top="apron", cloth=CLOTH["teal"], trim=CLOTH["cream"])
BILLY_CLOTHES = INFINITY._replace(skin=FLEECE, top="bowtie", cloth=CLOTH["wine"], trim=GOLD)


def solomon():
    behind, _, head = head_layers(SOLOMON, 0)
    whiskers = both(mass("M0,22C12,14 24,28 36,24Q44,20 42,13C54,24 44,40 26,38Q8,37 0,29Z",
                         SOLOMON.hair))
    hat = at(4, -2, piece("M-88,-40Q-56,-68 0,-68T88,-40Q0,-56 -88,-40Z", "teal"),
             piece("M-50,-58 -56,-108Q0,-124 56,-108L50,-58Q0,-68 -50,-58Z", "teal",
                   paint("M-54,-68Q0,-78 54,-68", "violet", 17)),
             at(24, -73, rod(LOOP, "gold", 8), s=.42), r=5)
    body = SOLOMON_CLOTHES
    return group(behind, draw_top(body, 11, COAT), head, whiskers, ball(0, 19, 6.5, SKIN["peach"]),
                 hat,
                 arm(body, -1, -92, 52, "wave"),
                 arm(body, 1, 88, 96, "fist", at(2, -24, coin(), s=.75)))


def _goat_eye():
    return (oval(0, 0, 12, 13, "#fff", FLEECE.line, 1.6) + dot(-2, 2, 8.5, GOLD.shade)
            + dot(-2, 2, 5, "#33183f") + dot(-5, 1, 2.4, "#fff")
            + shape("M-13,-3C-12,-18 12,-18 13,-4Z", FLEECE.shade)
            + ink("M-13,-2 14,-5", "navy", 3))


def billy(eyes=None, mouth=None, hands=((-54, 138, "fist"), (94, 62, "peace"))):
    """A goat, and very pleased about it unless given other eyes or another mouth."""
    horn = piece("M14,-54C14,-96 58,-118 78,-84C58,-94 42,-80 40,-46Z", "sand",
                 ink("M16,-68 42,-60M24,-84 47,-73M40,-98 55,-83", "sand", 1.5))
    ear = piece("M44,-36C70,-44 92,-26 98,-6C76,0 54,-8 46,-18Z", FLEECE,
                paint("M56,-26Q74,-26 86,-13", "pink", 8))
    skull = sym("M0,-62 C40,-62 58,-36 56,-4 C55,16 44,24 38,36 C32,54 14,56 0,56")
    grin = (shape("M-18,32Q2,38 22,27C18,48 -10,48 -18,32Z", "#fff", FLEECE.line, 2.2)
            + shape("M6,34 13,32V41L6,43Z", GOLD.base, FLEECE.line, 1.3))
    face = group(
        cel(skull, FLEECE, 3, (-5, -4)), eyes or both(at(25, -10, _goat_eye())),
        ink("M-38,-30 -14,-26M14,-32Q26,-42 38,-34", "brown", 4), oval(0, 29, 27, 20, "#fff"),
        piece("M-9,14Q0,11 9,14Q6,23 0,24Q-6,23 -9,14Z", "pink"),
        mouth or grin,
        piece("M-24,-56Q-20,-78 0,-70Q10,-82 24,-62Q20,-44 8,-38Q8,-48 2,-50Q-8,-38 -24,-56Z",
              FLEECE),
        rod(ring(25, -10, 17), "gold", 2), stroke("M41,-3Q58,30 40,70", GOLD.shade, 1.6))
    beard = piece("M-12,50Q-12,64 3,72Q2,66 6,64Q12,58 12,50Z", FLEECE)
    return group(at(0, 4, draw_top(BILLY_CLOTHES, 14, COAT)),
                 at(0, -4, both(horn, ear), beard, face, r=-4),
                 arm(BILLY_CLOTHES, -1, *hands[0]), arm(BILLY_CLOTHES, 1, *hands[1]))
