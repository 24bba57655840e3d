"""Eyes and mouths for the battles' enemies, about the middle of each."""
from lib.kit import BLUE, INK, RED, at, both, cel, clip, dot, oval, ring, shape, stroke

THROAT = "#5a1a45"


def eye(mood, iris, lid, r=13):
    """The right one; `lid` is the ramp of the skin round it."""
    if mood == "blink":
        return stroke(f"M{-r},1Q0,{r * .6} {r},0", lid.line, 3.4)
    if mood == "gloat":
        return stroke(f"M{-r},4Q0,{-r} {r},4", lid.line, 4)
    if mood == "cry":
        return stroke(f"M{r * .8},{-r * .6} {-r * .8},0 {r * .8},{r * .6}", lid.line, 4)
    white = ring(0, 0, r, r * 1.1)
    if mood == "beaten":
        spiral = "M0,0a2 2 0 0 1 4,0a4 4 0 0 1 -8,0a6 6 0 0 1 12,0a8 8 0 0 1 -16,0"
        return shape(white, "#fff", lid.line, 2.4) + at(0, 0, stroke(spiral, INK, 1.9), s=r / 12)
    inner, outer = (r * .15, -r * .9) if mood == "charge" else (-r * .2, -r * .7)
    brow = f"M{-r * 1.2},{inner}L{r * 1.2},{outer}"
    pupil = (dot(-2, 2, r * .66, iris.base) + oval(-2, r * .5, r * .45, r * .3, iris.light)
             + dot(-2, 2, r * (.22 if mood == "charge" else .38), INK)
             + dot(-r * .42, r * .05, r * .19, "#fff"))
    return (shape(white, "#fff") + clip(white, pupil, shape(f"{brow}V-40H-40Z", lid.shade))
            + stroke(white, lid.line, 2.4) + stroke(brow, lid.line, 4.4))


def eyes(mood, gap, iris, lid, r=13):
    tear = at(gap + r + 3, r * .7, cel("M0,0C12,2 19,10 14,16S1,14 0,0Z", BLUE, 1.8, (-1, -2)))
    return both(at(gap, 0, eye(mood, iris, lid, r)), tear if mood == "cry" else "")


def mouth(mood, line, fangs=False):
    if mood in ("cry", "beaten"):
        d = "M-15,11Q-13,-4 0,-4T15,11Q0,7 -15,11Z"
    elif mood in ("charge", "gloat"):
        d = "M-21,-3Q0,2 21,-3C19,27 -19,27 -21,-3Z"
    else:
        d = "M-19,-1Q2,4 21,-5C16,15 -11,16 -19,-1Z"
    teeth = (both(shape("M6,-6 11,10 16,-6Z", "#fff")) if fangs
             else shape("M-24,-8H24V1Q0,9 -24,3Z", "#fff"))
    return (shape(d, THROAT) + clip(d, oval(0, 17, 11, 8, RED.base), teeth) + stroke(d, line, 2.4))
