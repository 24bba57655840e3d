"""Turns a theme's description into its sheet. ground_dressing.cpp relies on the sizes here."""
from collections import namedtuple

from lib.kit import at, box, clip, define, glow, group, mix, part, rounded, shape, stroke, tag

TILE = 512
BLEED = 4
# Taller pieces have a texture each, so that a level holds only those that it shows.
LARGE = 200
HORIZON_WIDTH, HORIZON_HEIGHT = 1536, 512

# A drawing that stands on (0, 0), or hangs from it. `light` is (x, y, radius, colour).
Piece = namedtuple("Piece", "art width height sways hangs light", defaults=(False, False, None))


def tiled(art, width, height=0):
    """The art with its neighbours round it, so that what leaves one side enters the other."""
    copy = part(art)
    rows = (-height, 0, height) if height else (0,)
    return "".join(at(x, y, copy) for y in rows for x in (-width, 0, width))


def soft(c):
    """The ramp with a gentler outline, for things that cannot be touched."""
    return c._replace(line=mix(c.shade, c.line, .45))


def veiled(art, haze, amount):
    """The art faded towards the colour of the air, without becoming see-through."""
    ramps = "".join(tag(f"feFunc{channel}", type="linear", slope=f"{1 - amount:.3f}",
                        intercept=f"{int(haze[i:i + 2], 16) / 255 * amount:.3f}")
                    for channel, i in (("R", 1), ("G", 3), ("B", 5)))
    markup = tag("filter", tag("feComponentTransfer", ramps), id="@",
                 color_interpolation_filters="sRGB")
    return group(art, filter=f"url(#{define(markup)})")


def _frame(c):
    """The outline, rim and shade of a block. Its corners are opaque: the fill stops short."""
    outline = rounded(0, 0, 96, 96, 22)
    corners = "".join(box(x, y, 17, 17, 0, c.base) for x in (0, 79) for y in (0, 79))
    shade = "M-9,-9H105V105H-9Z" + rounded(-20, -20, 106, 105, 18)
    rim = stroke("M4.5,-9V78", c.light, 5, opacity=.55)
    return (clip(outline, corners, rim, shape(shade, c.shade, fill_rule="evenodd"))
            + stroke(outline, c.line, 4))


def add_piece(sheet, name, piece, scale=2):
    margin = 10
    origin = (piece.width / 2, margin if piece.hangs else piece.height)
    sheet.add(name + (".sway" if piece.sways else ""), piece.width, piece.height + margin,
              piece.art, origin=origin, pivot="origin", scale=scale, alone=piece.height > LARGE)
    if piece.light:
        x, y, radius, colour = piece.light
        sheet.add(name + ".glow", 2 * radius, 2 * radius, glow(x, y, radius, colour, .7),
                  origin=(radius - x, radius - y), pivot="origin", scale=.5)


def add_theme(sheet, name, *, body, fill, top, specks, tufts, hangers, decor, far, horizon=None):
    """`body` is the ground's ramp, `fill` its pattern and `top` the trim that is walked on."""
    prefix = f"Scenery/{name}/"
    size = TILE + 2 * BLEED
    ground = box(-BLEED, -BLEED, size, size, 0, body.base) + fill
    veil = box(-BLEED, -BLEED, size, size, 0, mix(body.line, "#2a2550", .5), opacity=.68)
    sheet.add(prefix + "ground/fill", size, size, ground, origin=(BLEED, BLEED), scale=1.5)
    sheet.add(prefix + "ground/back", size, size, group(ground, veil), origin=(BLEED, BLEED),
              scale=1)
    sheet.add(prefix + "ground/top", TILE + 96, 80, top, origin=(16, 16))
    sheet.add(prefix + "ground/frame", 112, 112, _frame(body), origin=(8, 8))
    for i, speck in enumerate(specks):
        sheet.add(f"{prefix}ground/speck{i}", 80, 80, speck, origin="centre")
    for i, tuft in enumerate(tufts):
        add_piece(sheet, f"{prefix}ground/tuft{i}", tuft)
    for i, hanger in enumerate(hangers):
        add_piece(sheet, f"{prefix}ground/hanger{i}", hanger)
    for kind, piece in decor.items():
        # A little haze sets decoration back from what can be touched.
        hazy = piece._replace(art=veiled(piece.art, "#c4c8ec", .16))
        add_piece(sheet, prefix + kind, hazy, 1.5 if piece.height > LARGE else 2)
    for kind, piece in far.items():
        add_piece(sheet, f"{prefix}far/{kind}", piece, 1.25)
    if horizon:
        sheet.add(prefix + "horizon", HORIZON_WIDTH, HORIZON_HEIGHT, horizon,
                  origin=(0, HORIZON_HEIGHT), scale=1.25, repeat=True)
