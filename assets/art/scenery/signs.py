"""Marks that show the way where the view is too narrow to. Unlike decoration they have no haze."""
from lib.kit import CREAM, GOLD, INK, at, cel, dot, ring, rounded, sparkle, stroke, tube
from lib.scenery.theme import Piece, add_piece

STARLIGHT = "#c8f4ff"


def warning():
    """A board under a balloon, so that it can stand over open water or in the sky."""
    board = at(0, -46, cel(rounded(-34, -34, 68, 68, 10), GOLD, 3, rim=3), r=45)
    mark = tube("M0,-66V-44", INK, INK, 9, 0) + dot(0, -27, 5.5, INK)
    return Piece(stroke("M0,-88V-118", CREAM.base, 2.5) + cel(ring(0, -140, 22, 26), CREAM, 2.4)
                 + board + mark, 104, 168, sways=True, light=(0, -46, 80, GOLD.light))


def guide():
    """Small and cold in colour, so that nobody takes it for a pickup."""
    return Piece(sparkle(0, -18, 18, STARLIGHT) + sparkle(0, -18, 10), 44, 38,
                 light=(0, -18, 34, STARLIGHT))


def draw(sheet):
    add_piece(sheet, "Scenery/sign/warning", warning())
    add_piece(sheet, "Scenery/sign/guide", guide())
