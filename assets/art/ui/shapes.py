"""White shapes that take their colour from a tint."""
from lib.kit import (HEART, at, box, cloud, dot, fade, glow, radial, rays, shape, sparkle, star)

PETAL = "M0,22C-22,8 -18,-16 -6,-22L0,-15 6,-22C18,-16 22,8 0,22Z"


def draw(sheet):
    def add(name, width, height, *parts, **options):
        sheet.add(f"Ui/{name}", width, height, *parts, origin="centre", **options)

    add("square", 16, 16, box(-9, -9, 18, 18, 0, "#fff"))
    add("roundedSquare", 64, 64, box(-32, -32, 64, 64, 20, "#fff"), border=(24,) * 4)
    add("disc", 128, 128, dot(0, 0, 63.5, "#fff"))
    add("ring", 128, 128, dot(0, 0, 58, "none", "#fff", 10))
    add("glow", 128, 128, glow(0, 0, 64, "#fff"), scale=1)
    add("rays", 512, 512, rays(0, 0, 256, 12, radial((.2, "#fff", 1), (.97, "#fff", 0)), 1),
        scale=1)
    add("sparkle", 64, 64, sparkle(0, 0, 31))
    add("starShape", 64, 64, at(0, 2, shape(star(28), "#fff", "#fff", 5)))
    add("heartShape", 64, 64, at(0, -3, shape(HEART, "#fff"), s=1.15))
    add("petal", 48, 48, shape(PETAL, "#fff"))
    add("cloud", 290, 120, cloud(0, 20, shade="#e6e6f2"))
    add("gradient", 16, 128, box(-9, -64, 18, 128, 0, fade((0, "#fff", 1), (1, "#fff", 0))))
