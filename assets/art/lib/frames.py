"""Adds the numbered frames of a movement to a sheet."""
from collections import namedtuple

from lib import enemies
from lib.kit import at

# How far a picture reaches from its origin, which is also its pivot.
Reach = namedtuple("Reach", "left up right down")


def add_picture(sheet, name, reach, art, scale=2):
    sheet.add(name, reach.left + reach.right, reach.up + reach.down, art,
              origin=(reach.left, reach.up), pivot="origin", scale=scale)


def add_frames(sheet, name, reach, frames, zoom=1, scale=2):
    for number, art in enumerate(frames):
        add_picture(sheet, f"{name}{number}", reach, at(0, 0, art, s=zoom), scale)


def cycle(draw, count, **options):
    return [draw(i / count, **options) for i in range(count)]


def square(half):
    return Reach(half, half, half, half)


# Around the rockeye's socket and its line; it lies wholly above the pivot.
ROCKEYE_SOCKET = Reach(32, 69, 26, -19)


def add_enemy(sheet, kind, giant=False):
    """A giant has the same size on the sheet, with the texels to be shown three times as large."""
    glances = ((-1, .3), (-.5, .3), (0, .22), (.5, .3), (1, .3), (-1, .65), (-1, 1))
    movements = dict(
        walker=lambda: [("walker", Reach(58, 114, 66, 6), cycle(enemies.walker, 8, boss=giant))],
        spikey=lambda: [("spikey", Reach(70, 124, 68, 6), cycle(enemies.spikey, 6))],
        # Only the eye moves, so the rock is drawn once and the socket's pictures lie over it.
        rockeye=lambda: [("rockeyeRock", Reach(58, 116, 60, 4), [enemies.rockeye_rock()]),
                         ("rockeye", ROCKEYE_SOCKET, [enemies.rockeye_eye(*g) for g in glances])],
        bird=lambda: [("bird", Reach(78, 62, 72, 54), cycle(enemies.bird, 6, boss=giant)),
                      ("birdDizzy", Reach(78, 66, 72, 54),
                       cycle(enemies.bird, 4, dizzy=True, boss=giant))],
        punky=lambda: [("punky", Reach(88, 72, 76, 48), cycle(enemies.punky, 6)),
                       ("punkyDive", Reach(60, 76, 70, 46), cycle(enemies.punky, 3, diving=True))],
        plant=lambda: [("plant", Reach(62, 136, 62, 4), cycle(enemies.plant, 6)),
                       ("plantSpit", Reach(62, 136, 62, 4),
                        [enemies.plant(0, puff) for puff in (.45, 1, -1, -.4)])])
    for name, reach, frames in movements[kind]():
        add_frames(sheet, ("Giant/" if giant else "Enemy/") + name, reach, frames,
                   scale=5 if giant else 2)
