"""A flag for every two-letter country code, and the game's own for the Unknown Realm."""
from pathlib import Path

from lib.kit import GOLD, VIOLET, at, box, fade, shape, sparkle

PACKAGE = Path("/usr/share/iso-flags-png-320x240")
WIDTH, HEIGHT = 64, 48


def unknown_realm():
    crescent = shape("M2,-13A13 13 0 1 0 13,5A11 11 0 0 1 2,-13Z", GOLD.base)
    return (box(-27, -18.5, 54, 37, 4, fade(VIOLET.base, VIOLET.shade), VIOLET.line, 1)
            + at(-4, 0, crescent) + sparkle(11, -6, 6) + sparkle(18, 8, 3.5))


def draw(sheet):
    flags = sorted(PACKAGE.glob("??.png"))
    if not flags:
        raise ValueError(f"there are no flags in {PACKAGE}; run tools/setup.sh")
    for path in flags:
        sheet.add_bitmap(f"Flags/{path.stem}", path, WIDTH, HEIGHT)
    sheet.add("Flags/ur", WIDTH, HEIGHT, unknown_realm(), origin="centre")
