"""Hair in three layers: behind the body, over the shoulders, and the cap that frames the face."""
from lib.kit import (at, both, bow, cel, clip, dot, fade, mirrored, mix, oval, ring, rounded,
                     scallop, shape, stroke, sym, tube)
from lib.portrait.face import turned

DOME = "M0,-80 C-42,-80 -71,-56 -70,-14"
CLOSE_DOME = "M0,-77 C-40,-77 -65,-54 -63,-14"
# The lock beside the left cheek, from the end of the dome to the start of the fringe.
LOCKS = dict(
    short="C-70,14 -62,38 -43,48 C-51,32 -53,8 -50,-16",
    long="C-70,16 -58,34 -58,52 C-58,66 -52,76 -42,82 C-46,66 -42,54 -47,36 C-51,20 -53,4 -50,-16",
    hime="C-70,4 -68,26 -65,44 Q-56,48 -46,46 C-50,26 -52,4 -50,-16",
    tuck="C-69,-6 -65,1 -58,4 Q-56,14 -50,21 C-52,8 -52,-4 -50,-16",
    curl="C-70,4 -60,8 -62,20 C-68,34 -58,46 -46,41 C-56,38 -54,30 -51,22 C-48,10 -54,0 -50,-16",
    shag="Q-70,2 -77,12 L-66,11 Q-66,24 -70,32 L-59,26 Q-56,36 -47,40 C-52,22 -53,4 -50,-16",
    none="Q-62,-4 -56,2 Q-54,-8 -50,-16")
# Each fringe runs from (-50,-16) to (50,-16); the second path holds its strand lines.
FRINGES = dict(
    spiky=("Q-47,-10 -42,-6 Q-41,-26 -30,-40 Q-29,-22 -19,-12 Q-18,-22 -14,-30 Q-10,-10 4,-1 "
           "Q2,-14 5,-22 Q9,-15 15,-12 Q14,-28 19,-43 Q26,-22 42,-8 Q43,-17 41,-26 Q46,-19 50,-16",
           "M-30,-40Q-26,-48 -21,-53M19,-43Q18,-51 14,-58M-14,-30Q-13,-38 -11,-43"),
    blunt=("Q-42,-15 -32,-15 L-29,-29 L-25,-15 Q-6,-13 13,-14 L17,-32 L21,-15 Q38,-15 50,-16",
           "M-29,-29Q-28,-40 -23,-50M17,-32Q17,-42 14,-52M-6,-14L-6,-25"),
    wispy=("Q-48,-12 -45,-9 Q-43,-26 -35,-36 Q-35,-19 -26,-10 Q-23,-30 -16,-42 Q-16,-17 -3,-6 "
           "L-1,-16 L4,-7 Q16,-18 16,-42 Q23,-30 26,-10 Q35,-19 35,-36 Q43,-26 45,-9 L50,-16",
           "M-16,-42Q-14,-52 -10,-58M16,-42Q14,-52 10,-58M-35,-36L-29,-47M35,-36L29,-47"),
    parted=("L-51,-4 C-32,-10 -16,-26 -10,-46 Q-5,-51 0,-44 Q5,-51 10,-46 C16,-26 32,-10 51,-4 "
            "L50,-16", "M0,-44Q-1,-58 0,-68M-42,-17Q-28,-30 -23,-48M42,-17Q28,-30 23,-48"),
    swept=("L-50,-3 Q-36,-9 -26,-21 Q-27,-13 -32,-8 Q-8,-12 6,-30 Q4,-19 -2,-12 Q20,-22 27,-47 "
           "Q33,-22 51,-8 L50,-16",
           "M27,-47Q28,-58 23,-67M6,-30Q11,-39 12,-48M-26,-21Q-16,-32 -12,-44"),
    arch=("L-51,-6 Q-36,-20 -27,-46 C-22,-24 -2,-14 18,-14 Q10,-20 7,-28 Q24,-13 51,-9 L50,-16",
          "M-27,-46Q-27,-58 -22,-67M7,-28Q-2,-36 -6,-48M38,-18Q26,-27 20,-40"),
    curls=("C-42,-14 -37,-20 -38,-28 C-30,-21 -17,-25 -16,-36 C-10,-24 8,-24 12,-37 "
           "C15,-25 30,-22 36,-30 C36,-20 42,-14 50,-16",
           "M-38,-28Q-40,-36 -34,-41M-16,-36Q-17,-44 -10,-48M12,-37Q13,-44 7,-48"),
    crop=("Q-46,-28 -38,-35 L-34,-26 Q-28,-30 -22,-39 L-16,-27 Q-7,-30 -2,-41 Q2,-31 11,-27 "
          "L18,-39 Q24,-30 32,-26 L37,-35 Q46,-28 50,-16",
          "M-22,-39L-19,-48M-2,-41L-2,-51M18,-39L16,-48"),
    veil=("L-52,24 Q-40,21 -32,14 Q-32,20 -36,25 C-10,18 4,-6 8,-24 Q11,-16 9,-8 Q21,-22 21,-45 "
          "Q30,-20 51,-8 L50,-16",
          "M21,-45Q21,-56 17,-66M-32,14Q-16,-8 -12,-34M8,-24Q9,-34 8,-42"),
    back=("C-46,-34 -30,-46 -10,-44 L0,-40 L10,-44 C30,-46 46,-34 50,-16",
          "M0,-40L0,-54M-22,-43Q-22,-52 -17,-60M22,-43Q22,-52 17,-60"
          "M-42,-31L-46,-44M42,-31L46,-44"),
    rows=("C-46,-36 -26,-42 0,-42 C26,-42 46,-36 50,-16",
          "M0,-42L0,-78M-17,-41Q-21,-62 -12,-77M17,-41Q21,-62 12,-77M-34,-36Q-42,-56 -28,-72"
          "M34,-36Q42,-56 28,-72M-46,-25Q-58,-42 -48,-60M46,-25Q58,-42 48,-60"),
    bowl=("Q-46,-26 -40,-27 Q0,-33 40,-27 Q46,-26 50,-16",
          "M-24,-29L-22,-41M-4,-30L-4,-38M20,-30L18,-43M35,-28L33,-35"),
    side=("L-51,-8 C-20,-12 14,-26 28,-48 C36,-40 46,-30 50,-16",
          "M28,-48Q28,-60 22,-70M-36,-19Q-6,-26 12,-48M-46,-30Q-24,-34 -10,-48"),
    strand=("C-46,-34 -30,-44 -12,-44 C-16,-26 -10,-12 2,-6 C-3,-18 -2,-32 4,-44 "
            "C28,-46 46,-34 50,-16", "M-12,-44L-8,-54M4,-44L8,-54M-36,-36L-38,-48M34,-37L36,-48"),
    puff=("C-50,-6 -30,-6 -24,-26 C-24,-8 16,-6 18,-28 C26,-8 50,-6 50,-16",
          "M-24,-26Q-24,-40 -17,-50M18,-28Q19,-40 13,-50"))
SHINE = ("M-54,-40Q-46,-56 -30,-61L-31,-54 -37,-47 -39,-52 -46,-41 -47,-45Z"
         "M-25,-63Q-2,-69 20,-64L19,-55 14,-60 9,-52 4,-60 -6,-59 -11,-52 -15,-59 -24,-52Z"
         "M27,-62Q42,-57 51,-44L43,-48 41,-43 35,-53 31,-52Z")
SMOOTH_SHINE = "M-50,-42Q-40,-64 -12,-67Q-34,-58 -44,-40ZM-4,-68 10,-67 8,-63 -4,-64Z"
SLEEK = ("back", "rows", "curls", "side", "strand", "puff")


def mass(d, h, lines="", shine=""):
    detail = (stroke(lines, mix(h.shade, h.line, .35), 1.8) if lines else "")
    detail += shape(shine, h.light, opacity=.8) if shine else ""
    paint = fade(h.base, mix(h.base, h.shade, .3), mix(h.base, h.light, .3), span=(-50, 100))
    return cel(d, h, 3, (-5, -4), detail, paint)


def _curtain(half, lines):
    """Loose hair, from the outline of its right half below the temple."""
    d = sym(f"M0,-76 C46,-76 68,-54 72,-16 {half}")

    def paint(h, _):
        deep = mix(h.shade, h.line, .4)
        return (shape(d, fade((0, h.shade), (.45, mix(h.base, h.shade, .5)), (1, h.base)))
                + clip(d, oval(0, 46, 46, 62, deep), both(stroke(lines, deep, 1.8)))
                + stroke(d, h.line, 3))
    return paint


def _gathered(paint):
    """Tied hair stops behind the ears; any lower and it reads as a chin strap."""
    return lambda h, c: paint(h, c) + shape(ring(0, -22, 61, 50), h.shade, h.line)


def tie(x, y, r, c, s=1):
    return at(x, y, cel(rounded(-13, -6, 26, 12, 6), c, 2.5, (0, -3)), r=r, s=s)


def _braid(h, c):
    knots = (at(x, y, mass(ring(0, 0, r, r * .85), h, f"M{-r * .7:g},-5Q0,-3 3,{r * .7:g}"), r=a)
             for x, y, r, a in ((62, 66, 12, 15), (60, 50, 14, -25), (58, 32, 15, 10)))
    return (mass("M59,76C48,86 54,96 58,100L63,94 69,100C78,92 76,82 67,76Z", h) + "".join(knots)
            + tie(63, 77, -6, c))


def _drill(h):
    return "".join(
        at(x, y, mass(rounded(-w, -13, 2 * w, 26, 13), h,
                      shine=f"M{6 - w},-4Q0,-10 {w - 8},-5Q0,-4 {6 - w},-4Z"), r=-16)
        for x, y, w in ((66, 70, 11), (68, 54, 15), (69, 36, 18), (69, 16, 20), (66, -5, 20)))


def _locs(h, c):
    ropes = (("M40,0Q44,40 40,70", 41, 58), ("M50,-20Q60,30 55,80", 56, 66),
             ("M52,-44Q76,0 69,70", 70, 50), ("M40,-64Q84,-40 82,48", 81, 32))
    return both(*(tube(d, h.base, h.line, 11, 2.4) + stroke(d, h.shade, 9, stroke_dasharray="2 8",
                                                           stroke_linecap="butt")
                  + tie(x, y, 0, c, .6) for d, x, y in ropes))


def _twin(h, _):
    return both(mass(
        "M48,-64C66,-88 93,-72 93,-30C93,0 85,20 91,44Q94,56 91,68Q86,64 83,56C84,74 78,88 64,94"
        "C72,74 58,56 62,26C64,4 66,-30 48,-64Z", h, "M76,-54C87,-26 73,14 83,56M72,24Q70,44 75,64",
        "M72,-66Q87,-58 87,-32Q82,-52 72,-66Z"))


def _pony(h, c):
    return mass(
        "M30,-70C42,-100 90,-98 92,-48C93,-18 83,4 92,30Q85,30 80,22C82,42 78,58 62,68"
        "C68,48 56,30 58,0Z", h, "M64,-74C88,-58 74,-10 80,22M71,18Q71,32 72,44",
        "M56,-84Q80,-84 85,-56Q76,-76 56,-84Z") + tie(50, -68, 40, c, 1.25)


def _bunches(h, c):
    return both(mass("M52,14C68,-2 88,8 90,32Q91,42 87,50L82,42Q80,58 68,66Q70,54 62,48"
                     "Q54,40 50,26Z",
                     h, "M68,20Q80,26 82,42M64,28Q70,38 71,50"), tie(61, 20, -62, c))


def _sprigs(h, c):
    return both(mass("M50,-54C58,-80 84,-76 92,-52L82,-55Q90,-42 86,-26L78,-36Q76,-26 68,-22Z", h,
                     "M66,-60Q78,-54 78,-36"), tie(58, -54, 52, c))


BACKS = dict(
    bob=_curtain("C80,22 78,52 52,60 L50,54 Q30,64 0,58", "M71,10Q72,38 60,52"),
    chin=_curtain("C76,6 76,26 70,40 Q40,48 0,44", "M68,10L66,36"),
    long=_curtain("C74,30 78,70 78,122 L0,122", "M68,54L70,98M58,60L59,98"),
    flare=_curtain("Q77,2 89,10 Q84,16 77,15 Q80,40 92,52 Q86,57 79,54 Q80,80 88,120 L0,120",
                   "M68,10Q70,36 80,54M64,56Q66,80 76,98"),
    wavy=_curtain("C74,0 88,8 85,28 C83,42 76,46 86,60 C98,78 88,104 74,120 L0,120",
                  "M72,10C80,28 64,42 74,60S76,88 68,96"),
    flick=_curtain("C73,12 76,26 91,28 Q86,40 73,39 Q76,48 85,51 Q68,64 50,55 Q30,62 0,58",
                   "M66,16Q67,32 73,39M58,38Q60,48 68,53"),
    pixie=_curtain("Q74,-6 84,0 Q76,4 68,2 Q70,16 78,24 Q68,29 60,25 Q60,33 64,39 Q52,41 40,32 "
                   "L0,32", "M62,6Q60,18 56,26"),
    wolf=_curtain("L86,-4 L74,0 Q78,16 88,24 L72,26 Q72,44 80,56 L62,52 Q60,68 64,80 Q46,74 36,62 "
                  "L0,62", "M64,16L72,26M56,38L62,52"),
    ringlets=lambda h, c: mass(scallop(0, 14, 80, 78, 17), h) + both(
        stroke("M70,20q8,6 2,13M60,52q9,3 5,12M44,70q8,2 5,10", h.line, 1.8, opacity=.6)),
    cloud=lambda h, c: mass(scallop(0, -14, 80, 72, 15), h,
                            "M-78,6q2,12 12,10M-66,32q6,9 15,4M78,6q-2,12 -12,10M66,32q-6,9 -15,4"),
    short=_gathered(lambda h, c: ""), braids=_gathered(lambda h, c: ""),
    braid=_gathered(lambda h, c: ""),
    side=_curtain("C70,20 60,44 40,54 Q20,58 0,56", "M60,20Q56,38 46,46"),
    locs=_gathered(_locs), twin=_gathered(_twin), pony=_gathered(_pony),
    bunches=_gathered(_bunches), sprigs=_gathered(_sprigs),
    drills=_gathered(lambda h, c: both(_drill(h))),
    puffs=_gathered(lambda h, c: both(mass(scallop(58, -60, 26, 26, 9), h, "M70,-54q8,-2 7,-11"),
                                      tie(50, -56, 47, c, 1.4))),
    buns=_gathered(lambda h, c: both(
        mass(ring(54, -66, 23), h, "M46,-80C64,-86 76,-66 64,-56M52,-72Q62,-72 61,-62"),
        at(46, -59, shape(scallop(0, 0, 24, 9, 10), c.base, c.line, 2.5), r=42))),
    knot=_gathered(lambda h, c: mass(ring(30, -76, 26, 20), h, "M16,-86Q36,-96 48,-76")
                   + tube("M8,-92 66,-66", c.base, c.line, 3, 2)
                   + dot(68, -65, 5, c.base, c.line, 2)),
    pom=_gathered(lambda h, c: mass(scallop(38, -62, 38, 30, 11), h, "M58,-74q9,2 8,12")
                  + tie(38, -58, 36, c, 2)),
    lowbun=_gathered(lambda h,
                     c: mass(ring(56, 28, 24), h, "M60,12Q80,26 64,44M58,24Q68,30 60,38")),
    loops=_gathered(lambda h, c: both(tube(ring(66, 26, 14, 26), h.base, h.line, 11, 2.8),
                                      tie(64, -2, -20, c))),
    # A headscarf: the hair colour is the cloth's.
    wrap=lambda h, c: mass(sym("M0,-78 C46,-78 70,-50 69,-8 C68,24 62,44 48,58 L0,58"), h))
OVER_SHOULDERS = dict(
    braids=lambda h, c: both(_braid(h, c)), braid=_braid,
    side=lambda h, c: mass(
        "M46,40C66,28 84,46 79,66C77,76 79,82 85,86Q73,91 66,82Q66,90 62,96C44,84 36,60 46,40Z", h,
        "M59,48Q69,62 66,82M51,54Q49,68 55,78") + at(55, 39, bow(c), s=.6, r=-24),
    wrap=lambda h, c: mass("M-62,20C-64,50 -44,78 0,82C40,82 64,50 62,20Z", h,
                           "M-48,48Q-10,78 40,52M-30,68Q10,80 46,60"))


def cap_outline(girl, turn):
    half = f"{CLOSE_DOME if girl.locks == 'none' else DOME} {LOCKS[girl.locks]}"
    return turned(f"{half} {FRINGES[girl.fringe][0]}{mirrored(half)}Z", turn)


def draw_cap(girl, turn):
    h = girl.hair
    shine = turned(SMOOTH_SHINE if girl.fringe in SLEEK else SHINE, turn)
    detail = at(0, 4, shape(shine, h.light, opacity=.8))
    if girl.back == "wrap":
        detail = stroke("M-58,-16C-52,-66 52,-66 58,-16", girl.trim.base, 5)
    else:
        detail += stroke(turned(FRINGES[girl.fringe][1], turn), mix(h.shade, h.line, .3), 1.8)
    paint = fade((0, mix(h.base, h.light, .2)), (.4, h.base), (1, mix(h.base, h.shade, .55)),
                 span=(-80, 50))
    return cel(cap_outline(girl, turn), h, 3, (-4, -3), detail, paint)
