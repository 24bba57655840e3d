"""A rocket and its burst, in white: the game tints each burst."""

from math import cos, sin, tau

from lib.kit import dot, glow, group, sparkle, stroke

RADIUS = 128
FRAMES = 12
# The rings of a burst: sparks, share of the full radius, and the turn that staggers them.
RINGS = [(20, 1, 0), (12, .68, .5), (8, .38, .25)]


def rocket():
    trail = [dot((-1) ** i * 1.5, 16 + i * 11, 7 - i * .8, "#fff", opacity=.8 - i * .09)
             for i in range(8)]
    return group(glow(0, 0, 30, "#fff", .8), *trail, sparkle(0, 0, 20))


def spark(angle, radius, age, twinkles):
    x, y = cos(angle) * radius, sin(angle) * radius
    tail = .55 + .42 * age
    streak = stroke(f"M{x * tail:.1f} {y * tail:.1f}L{x:.1f} {y:.1f}", "#fff", 4.5 - 3 * age,
                    opacity=.85)
    head = sparkle(x, y, 11 - 4 * age) if twinkles else dot(x, y, 5 - 2 * age, "#fff")
    return group(glow(x, y, 12, "#fff", .5), streak, head)


def burst(frame):
    age = (frame + 1) / FRAMES
    radius = (RADIUS - 14) * (1 - (1 - age) ** 3)
    sparks = [spark((i + turn) * tau / count, radius * share, age,
                    (i % (count // 4) + frame // 2) % 3 == 0)
              for count, share, turn in RINGS for i in range(count)]
    return group(glow(0, 0, radius + 10, "#fff", .75 * (1 - age) ** 2), *sparks)


def draw(sheet):
    sheet.add("Fireworks/rocket", 64, 136, rocket(), origin=(32, 32), pivot="origin")
    sheet.new_page()
    # A quarter of each, which the game draws four times: whole, they would take 13 MB.
    for frame in range(FRAMES):
        sheet.add(f"Fireworks/burst{frame}", RADIUS, RADIUS, burst(frame), origin=(0, RADIUS),
                  pivot="origin")
