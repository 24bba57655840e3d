"""Display lettering for signs and the logo."""
from lib.kit import INK, fade, mix, tag


def lettering(text, size, colour):
    """Glossy letters about (0, 0), on an ink lip inside a white rim."""
    def layer(drop, fill, width=0):
        return tag("text", text, y=size * (.36 + drop), font_size=size, font_weight=900,
                   letter_spacing=size * .045, text_anchor="middle", fill=fill,
                   stroke=fill if width else None, stroke_width=size * width or None)

    face = fade((0, mix(colour.light, "#ffffff", .55)), (.42, colour.light), (.46, colour.base),
                (1, mix(colour.base, colour.shade, .6)), span=(-size * .42, size * .38))
    return "".join((layer(.05, "#fff", .3), layer(0, "#fff", .3), layer(.05, INK, .2),
                    layer(0, INK, .2), layer(.018, colour.shade), layer(0, face)))
