"""Puts a portrait together on a grid from -100 to 100, which is one world unit across."""
import math

from lib.kit import at, both, cel, clip, dot, group, ring, rounded, sparkle, stroke, tube
from lib.portrait.clothes import draw_top
from lib.portrait.extras import HATS, MARKS
from lib.portrait.face import brows, draw_face
from lib.portrait.hair import BACKS, OVER_SHOULDERS, cap_outline, draw_cap
from lib.portrait.props import PROPS

PIXELS_PER_UNIT = 128 / 200
WINDOW = rounded(-100, -100, 200, 200, 20)
CROWN_TO_MIDDLE, CROWN_TO_NECK = 80, 136
CHOKER_HALF_WIDTH = 14
FINGERS = dict(wave="M-6,0 -14,-5M-5,-5 -7,-16M0,-5 0,-18M5,-4 7,-15M7,0 13,-9",
               peace="M-3,-4 -8,-19M3,-4 7,-19", fist="M-8,1 -9,-1")


def hand(skin, gesture="fist"):
    """A hand with its wrist pointing down."""
    fingers = FINGERS[gesture]
    knuckles = "M-2,-7V-2M3,-7V-2" if gesture == "fist" else "M2,-1H7M2,3H7"
    return group(stroke(fingers, skin.line, 10), dot(0, 0, 9, skin.base, skin.line, 4.6),
                 stroke(fingers, skin.base, 5.4), cel(ring(0, 0, 9), skin, 0, (-1, -2)),
                 "" if gesture == "wave" else stroke(knuckles, skin.line, 1.3, opacity=.6))


def head_layers(girl, turn):
    """The hair behind, the hair over the shoulders and the head itself."""
    mirror = -1 if turn > 0 else 1  # Tails and partings go on the side she has turned from.

    def styled(styles):
        paint = styles.get(girl.back)
        return at(-3 * turn, 0, paint(girl.hair, girl.trim), sx=mirror) if paint else ""

    # The rest is drawn facing left and mirrored whole.
    turn = -abs(turn)
    marks = (MARKS[name](girl) for name in girl.extras if name in MARKS)
    hats = (HATS[name](girl) for name in girl.extras if name not in MARKS)
    eyebrows = "" if girl.fringe == "veil" else group(brows(girl, turn), opacity=.55)
    head = at(0, 0, draw_face(girl, turn, cap_outline(girl, turn)), brows(girl, turn),
              at(7 * turn, 0, *marks), draw_cap(girl, turn), eyebrows, *hats, sx=mirror)
    return styled(BACKS), styled(OVER_SHOULDERS), head


def _forearm(girl, x, y, elbow_x, gesture="fist"):
    elbow_y = 122
    angle = math.degrees(math.atan2(x - elbow_x, elbow_y - y))
    cloth = girl.cloth
    sleeve = tube(f"M0,17V{math.hypot(x - elbow_x, elbow_y - y):.0f}", cloth.base, cloth.line, 17,
                  2.6)
    cuff = cel(rounded(-11, 6, 22, 8, 4), girl.trim, 2.2, (0, -2))
    return at(x, y, sleeve, hand(girl.skin, gesture), cuff, r=angle)


def _arms(girl, fit):
    """The prop, on the side where she has room, and the gesture of her other hand."""
    hold, _, gesture = girl.pose.partition("+")
    side = -math.copysign(1, fit.neck_x) if abs(fit.neck_x) > 5 else fit.facing
    body, out = fit.neck_x, ""

    def prop(x, y, tilt=0):
        return at(x, y, PROPS[girl.prop], s=1.08, r=tilt * side)

    if hold == "hold":
        out = prop(side * 63, 56, 6) + _forearm(girl, side * 60, 86, body + side * 44)
    elif hold == "raise":
        out = prop(side * 69, 36, 8) + _forearm(girl, side * 65, 67, body + side * 50)
    elif hold == "hug":
        x = body + side * 42
        out = prop(x, 72, 5) + _forearm(girl, x + side * 24, 88, x + side * 26)
        if not gesture:
            out += _forearm(girl, x - side * 24, 90, x - side * 50)
    elif hold == "perch":
        out = prop(side * 60, 68, 4)
    elif hold == "float":
        out = prop(side * 68, 50, 10) + at(side * 68, 50, both(sparkle(22, 32, 6)))
    if gesture:
        out += at(0, 0, _forearm(girl, 70, 66, 50 - side * body, gesture), sx=-side)
    return out


def bust(girl, fit):
    scale = min(1, (fit.neck_y - fit.crown_y) / CROWN_TO_NECK)
    lean = math.sin(math.radians(fit.tilt))
    chin_x = fit.crown_x - lean * 127 * scale
    # Ears still sit well a little off the crown, and a head looks loose when far from its neck.
    crown_x = fit.crown_x + max(-7, min(7, (fit.neck_x - chin_x) * .3))
    turn = fit.facing * min(1, fit.yaw / 70 + abs(fit.neck_x - chin_x) / 60) if fit.yaw else 0

    def on_head(layer):
        return at(crown_x, fit.crown_y, at(0, CROWN_TO_MIDDLE, layer), r=fit.tilt, s=scale)

    neck = max(8, CHOKER_HALF_WIDTH * fit.neck_scale * math.cos(math.radians(fit.yaw)) - 1)
    body = at(fit.neck_x, fit.neck_y, at(0, -57, draw_top(girl, neck)), r=fit.neck_tilt * .6)
    behind, over, head = map(on_head, head_layers(girl, turn))
    return clip(WINDOW, behind, body, over, head, _arms(girl, fit))


def add_portrait(sheet, name, *parts):
    sheet.add(name, 128, 128, at(0, 0, *parts, s=PIXELS_PER_UNIT), origin="centre", scale=2.65)
