"""The house style: colour ramps, SVG shapes, cel shading and a few common emblems.

Every function returns SVG markup or path data. y points down.
"""
import hashlib
import math
import re
from collections import namedtuple
from html import escape, unescape

Ramp = namedtuple("Ramp", "light base shade line")


def ramp(text):
    return Ramp(*("#" + colour for colour in text.split()))


INK = "#35204f"
GOLD = ramp("fff3a6 ffd23c f59e1b 8a4513")
RED = ramp("ff9d94 ff5560 d62f55 751a3f")
PINK = ramp("ffc9e0 ff84b7 e5569c 842561")
BLUE = ramp("a8e6ff 3fb0ff 2a7be4 1c3585")
GREEN = ramp("c8f76e 7ddb48 3fae4c 1d5c3c")
TEAL = ramp("b0f7e4 45d6bd 22a5a8 145563")
VIOLET = ramp("c5adff 8d6bf0 6546c9 35204f")
NAVY = ramp("6a70c4 454596 30306f 1e1a48")
ORANGE = ramp("ffd28a ff9f3d ec6f2d 7d3020")
CREAM = ramp("ffffff fff7e8 f1dcc6 7a4a4f")
WHITE = ramp("ffffff ffffff d5d6f5 474380")
WOOD = ramp("ffd795 eaa95c c47a3d 66331f")
STONE = ramp("8f94b0 5c607c 42445e 222138")
GREY = ramp("e9eaf4 b9bbd0 8c8eab 4a4866")

# Ids come from the content, so this is only a memo: no picture can affect another through it.
_definitions = {}
_REFERENCE = re.compile(r"#(def-[0-9a-f]{12})")


def define(markup):
    """Registers markup that holds id="@" and returns its id."""
    key = "def-" + hashlib.sha1(markup.encode()).hexdigest()[:12]
    _definitions[key] = markup.replace('id="@"', f'id="{key}"')
    return key


def document(x, y, width, height, *parts):
    """A whole SVG file that shows the given window, with just the definitions it uses."""
    body = "".join(parts)
    used, waiting = {}, _REFERENCE.findall(body)
    while waiting:
        key = waiting.pop()
        if key not in used:
            used[key] = _definitions[key]
            waiting += _REFERENCE.findall(used[key])
    return tag("svg", tag("defs", "".join(used.values())) + body,
               xmlns="http://www.w3.org/2000/svg", viewBox=f"{x} {y} {width} {height}",
               preserveAspectRatio="none", stroke_linejoin="round", stroke_linecap="round",
               font_family="'M PLUS 2'")


def num(value):
    return f"{round(value, 2):g}" if isinstance(value, float) else str(value)


def tag(name, body="", **attrs):
    text = "".join(f' {key.replace("_", "-")}="{num(value)}"'
                   for key, value in attrs.items() if value is not None)
    return f"<{name}{text}>{body}</{name}>" if body else f"<{name}{text}/>"


def group(*parts, **attrs):
    return tag("g", "".join(parts), **attrs)


def at(x, y, *parts, s=1, r=0, sx=None, **attrs):
    """The parts scaled by s (by sx across), turned r degrees clockwise and moved to x, y."""
    move = f"translate({num(x)} {num(y)})" + (f" rotate({num(r)})" if r else "")
    if s != 1 or sx is not None:
        move += f" scale({s if sx is None else sx:.4g} {s:.4g})"
    return group(*parts, transform=move, **attrs)


def part(*parts):
    """A short reference to parts that a picture repeats many times."""
    return f'<use href="#{define(group(*parts, id="@"))}"/>'


def both(*parts):
    """The parts and their mirror image across x = 0."""
    return "".join(parts) + group(*parts, transform="scale(-1 1)")


def mix(a, b, t):
    pairs = ((int(a[i:i + 2], 16), int(b[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(p + (q - p) * t):02x}" for p, q in pairs)


def _stops(stops):
    out = ""
    for i, stop in enumerate(stops):
        offset, colour, *alpha = (i / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        out += tag("stop", offset=offset, stop_color=colour,
                   stop_opacity=alpha[0] if alpha else None)
    return out


def fade(*stops, span=None, across=False):
    """A gradient, downwards or across. A stop is a colour or (offset, colour[, alpha]).

    span=(from, to) gives it fixed ends, so that several shapes can share it.
    """
    start, end = span or (0, 1)
    ends = dict(x1=start, x2=end, y1=0, y2=0) if across else dict(x1=0, x2=0, y1=start, y2=end)
    units = "userSpaceOnUse" if span else None
    markup = tag("linearGradient", _stops(stops), id="@", gradientUnits=units, **ends)
    return f"url(#{define(markup)})"


def radial(*stops):
    """A gradient from a shape's middle outwards."""
    return f"url(#{define(tag('radialGradient', _stops(stops), id='@'))})"


def glow(x, y, r, colour, alpha=1, ry=None):
    paint = radial((0, colour, alpha), (.45, colour, alpha * .55), (1, colour, 0))
    return oval(x, y, r, ry or r, paint)


def _paint(fill, line, w):
    return dict(fill=fill, stroke=line, stroke_width=w if line else None)


def shape(d, fill, line=None, w=3, **attrs):
    return tag("path", d=d, **_paint(fill, line, w), **attrs)


def stroke(d, colour, w=3, **attrs):
    return shape(d, "none", colour, w, **attrs)


def oval(x, y, rx, ry, fill, line=None, w=3, **attrs):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, **_paint(fill, line, w), **attrs)


def dot(x, y, r, fill, line=None, w=3, **attrs):
    return tag("circle", cx=x, cy=y, r=r, **_paint(fill, line, w), **attrs)


def box(x, y, width, height, r, fill, line=None, w=3, **attrs):
    return tag("rect", x=x, y=y, width=width, height=height, rx=r or None,
               **_paint(fill, line, w), **attrs)


def clip(d, *parts):
    return group(*parts, clip_path=f"url(#{define(tag('clipPath', tag('path', d=d), id='@'))})")


def cel(d, c, w=3, off=(-3, -5), inside="", fill=None, rim=0):
    """House shading: the shape slid over its own shade leaves a crescent; the outline is last."""
    slid = f"translate({off[0]} {off[1]})"
    lit = shape(d, fill or c.base, transform=slid)
    if rim:
        core = shape(d, fill or c.base, transform=f"translate({rim * .6 - off[0]} {rim - off[1]})")
        lit = shape(d, c.light, transform=slid) + group(clip(d, core), transform=slid)
    return shape(d, c.shade) + clip(d, lit, inside) + (stroke(d, c.line, w) if w else "")


def _filtered(steps, parts):
    markup = tag("filter", steps, id="@", x="-30%", y="-30%", width="160%", height="160%",
                 color_interpolation_filters="sRGB")
    return group(*parts, filter=f"url(#{define(markup)})")


def blur(radius, *parts):
    return _filtered(tag("feGaussianBlur", stdDeviation=radius), parts)


def contour(*parts, w=2, colour=INK):
    """One extra outline round a whole silhouette, cut from a blur of it."""
    steepen = tag("feFuncA", type="linear", slope=3 + w * 4, intercept=-.16 * w)
    merge = tag("feMergeNode") + tag("feMergeNode", **{"in": "SourceGraphic"})
    return _filtered(tag("feGaussianBlur", stdDeviation=w * .75, **{"in": "SourceAlpha"})
                     + tag("feComponentTransfer", steepen, result="grown")
                     + tag("feFlood", flood_color=colour)
                     + tag("feComposite", in2="grown", operator="in") + tag("feMerge", merge),
                     parts)


def tube(d, colour, line, width, w=3):
    """A thick outlined line."""
    return stroke(d, line, width + 2 * w) + stroke(d, colour, width)


def ring(x, y, rx, ry=None):
    arc = f"a{num(rx)} {num(ry or rx)} 0 1 1 "
    return f"M{num(x - rx)} {num(y)}{arc}{num(2 * rx)} 0{arc}{num(-2 * rx)} 0Z"


def rounded(x, y, w, h, r):
    a = f"a{r} {r} 0 0 1 "
    return (f"M{x + r} {y}h{w - 2 * r}{a}{r} {r}v{h - 2 * r}{a}{-r} {r}"
            f"h{2 * r - w}{a}{-r} {-r}v{2 * r - h}{a}{r} {-r}Z")


def star(r, inner=.52, n=5):
    points = ((r * (inner if i % 2 else 1), math.pi * i / n) for i in range(2 * n))
    return "M" + " ".join(f"{q * math.sin(a):.1f},{-q * math.cos(a):.1f}" for q, a in points) + "Z"


def scallop(x, y, rx, ry, n, bulge=.58):
    angles = (2 * math.pi * i / n for i in range(n + 1))
    points = [(x + rx * math.sin(a), y - ry * math.cos(a)) for a in angles]
    d = f"M{points[0][0]:.1f} {points[0][1]:.1f}"
    for p, q in zip(points, points[1:]):
        r = math.dist(p, q) * bulge
        d += f"A{r:.1f} {r:.1f} 0 0 1 {q[0]:.1f} {q[1]:.1f}"
    return d + "Z"


def mirrored(d):
    """The same absolute M/L/Q/C path flipped in x and walked backwards, without its M."""
    steps = [(command, re.findall(r"(-?[\d.]+),(-?[\d.]+)", rest))
             for command, rest in re.findall(r"([MLQC])([^MLQC]+)", d)]
    out = ""
    for (_, before), (command, points) in reversed(list(zip(steps, steps[1:]))):
        walk = points[-2::-1] + before[-1:]
        out += f" {command}" + " ".join(f"{-float(x) or 0:g},{y}" for x, y in walk)
    return out


def sym(half):
    """Closes a half outline that starts and ends on x = 0."""
    return half + mirrored(half) + "Z"


def sparkle(x, y, r, fill="#fff", **attrs):
    d = "M0,-10Q1.5,-1.5 10,0Q1.5,1.5 0,10Q-1.5,1.5 -10,0Q-1.5,-1.5 0,-10Z"
    return at(x, y, shape(d, fill), s=r / 10, **attrs)


def rays(x, y, r, n, colour, alpha):
    tips = [f"{x + r * math.sin(math.pi * i / n):.0f},{y - r * math.cos(math.pi * i / n):.0f}"
            for i in range(2 * n)]
    d = "".join(f"M{x},{y} {tips[i]} {tips[i + 1]}Z" for i in range(0, 2 * n, 2))
    return shape(d, colour, opacity=alpha)


def label(x, y, text, size, fill="#fff", line=INK, anchor="middle", weight=900):
    text = escape(unescape(text))
    font = dict(x=x, font_size=size, font_weight=weight, text_anchor=anchor)
    if not line:
        return tag("text", text, y=y, fill=fill, **font)
    font.update(stroke=line, stroke_width=size * .22, paint_order="stroke")
    return (tag("text", text, y=y + size * .07, fill=line, **font)
            + tag("text", text, y=y, fill=fill, **font))


def button(x, y, w, h, c, r=18, lip=6):
    face = fade((0, mix(c.light, c.base, .35)), (.65, c.base))
    gloss = (h - lip) * .4
    return (box(x, y + 4, w, h, r, INK, opacity=.25) + box(x, y, w, h, r, c.shade)
            + box(x, y, w, h - lip, r, face)
            + box(x + 6, y + 5, w - 12, gloss, min(r - 5, gloss / 2), "#fff", opacity=.3)
            + box(x, y, w, h, r, "none", c.line, 3.5))


HEART = sym("M0,-11 C5,-24 26,-22 26,-4 C26,9 10,18 0,25")


def heart(c=RED):
    return cel(HEART, c, 3.5) + at(-13, -8, oval(0, 0, 6, 4, "#fff", opacity=.85), r=-35)


def coin():
    return group(
        cel(ring(0, 0, 26), GOLD, 3.5, (-2.5, -3.5), rim=3), dot(0, 0, 17.5, GOLD.shade),
        clip(ring(0, 0, 17.5), dot(1.5, 2.5, 17.5, "#ffbe2b")),
        at(.5, 2.5, shape(star(12), "#e08714", "#e08714", 2)),
        at(0, .5, shape(star(12), GOLD.light, GOLD.light, 2)),
        clip(ring(0, 0, 24), shape("M-34,14 14,-34 24,-30 -30,24Z", "#fff", opacity=.4)))


def gem():
    outline = "M-18,-24H18L33,-6 0,31 -33,-6Z"
    return group(
        shape(outline, BLUE.base), shape("M-18,-24 -12,-6H-33ZM0,-24 12,-6H-12Z", "#d8f7ff"),
        shape("M-18,-24H0L-12,-6ZM0,-24H18L12,-6Z", "#86dcff"),
        shape("M-12,-6H12L0,31Z", "#5fd0ff"), shape("M12,-6H33L0,31Z", "#2466dc"),
        stroke(outline, BLUE.line, 4))


def bow(c):
    loop = cel("M2,-2C10,-16 24,-22 28,-14C31,-6 31,6 27,13C22,19 10,12 2,3Z", c, 2.8, (-1, -4),
               stroke("M6,0L16,-4M6,1L15,5", c.shade, 2.4))
    return both(loop) + cel(rounded(-6, -7, 12, 14, 5), c, 2.8, (-1, -3))


def cloud(x, y, s=1, shade="#cfe6ff", lit="#fff", **attrs):
    d = ("M-112,34C-146,34 -146,-8 -112,-8C-112,-38 -78,-50 -58,-32C-52,-84 30,-88 42,-36"
         "C64,-54 100,-38 96,-8C140,-18 152,34 112,34Z")
    underside = ("M-150,40V24Q-120,32 -98,16Q-70,32 -44,12Q-8,34 26,10Q56,28 84,8Q112,24 150,4"
                 "V40Z")
    return at(x, y, shape(d, lit), clip(d, shape(underside, shade)), s=s, **attrs)
