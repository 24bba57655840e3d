"""A sheet: the pictures of one source file, and how they are packed into textures."""
import re
import runpy
import sys
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

import numpy as np
from PIL import Image, ImageDraw

import raster
import texture_file

PAGE_SIZE = 2048
PADDING = 4
RENDER_THREADS = 4
PREVIEW_WIDTH = 1500


@dataclass(eq=False)
class Picture:
    name: str
    size: tuple
    paint: Callable
    group: object
    pivot: tuple
    border: tuple
    repeat: bool
    pixels: np.ndarray = None  # With alpha multiplied in.

    def render(self):
        try:
            self.pixels = np.array(self.paint().convert("RGBa"))
        except (ValueError, OSError) as error:
            raise ValueError(f"{self.name}: {error}") from None

    def density(self):
        """Texels to a pixel, to the nearest quarter from 1 to 2."""
        return min(max(round(4 * self.pixels.shape[1] / self.size[0]) / 4, 1), 2)

    def image(self):
        return Image.fromarray(self.pixels, "RGBa").convert("RGBA")


class Sheet:
    """What a source's draw(sheet) adds its pictures to. docs/art.md describes the arguments."""

    def __init__(self, source, art_root):
        self.pictures = []
        self.inputs = set()
        self._folder = source.parent
        self._page = 0
        self._exports = {}
        sys.path.insert(0, str(art_root))
        if source.suffix == ".svg":
            self._add_svg_file(source, source.relative_to(art_root).with_suffix("").as_posix())
        else:
            runpy.run_path(str(source))["draw"](self)
        files = (getattr(module, "__file__", None) for module in list(sys.modules.values()))
        self.inputs.update(Path(f) for f in files if f and Path(f).is_relative_to(art_root))
        with ThreadPoolExecutor(RENDER_THREADS) as threads:
            list(threads.map(Picture.render, [*self.pictures, *self._exports.values()]))

    def add(self, name, width, height, *parts, origin=(0, 0), pivot=(.5, .5), scale=2, **options):
        from lib.kit import document  # Found only once the art folder is on the path.

        x, y = (width / 2, height / 2) if origin in ("centre", "center") else origin
        if pivot == "origin":
            pivot = (x / width, 1 - y / height)
        svg = document(-x, -y, width, height, *parts)
        self._add_svg(name, (width, height), svg, scale, pivot=pivot, **options)

    def add_bitmap(self, name, path, width=None, height=None, scale=2, **options):
        path = (self._folder / path).resolve()
        self.inputs.add(path)
        image = Image.open(path).convert("RGBA")
        if width:
            size = (width, height or width * image.height / image.width)
            image = image.resize(_scaled(size, scale), Image.LANCZOS)
        else:
            size = image.size
        self._add(name, size, lambda: image, **options)

    def new_page(self):
        self._page += 1

    def export(self, file):
        self._exports[file] = self.pictures.pop()

    def _add_svg_file(self, path, name):
        svg = path.read_text()
        root = re.search(r"<svg\b[^>]*>", svg)
        found = dict(re.findall(r'([\w-]+)="([^"]*)"', root[0])) if root else {}
        if "width" not in found or "height" not in found:
            raise ValueError("the svg element needs a width and a height")
        size = (float(found["width"]), float(found["height"]))
        self._add_svg(name, size, svg, float(found.get("data-scale", 2)))

    def _add_svg(self, name, size, svg, scale, **options):
        self._add(name, size, lambda: raster.render(svg, *_scaled(size, scale)), **options)

    def _add(self, name, size, paint, pivot=(.5, .5), border=(0, 0, 0, 0), repeat=False,
             alone=False):
        if not re.fullmatch(r"[^\t\n#][^\t\n]*", name) or min(size) <= 0:
            raise ValueError(f"bad name or size: {name!r} {size}")
        if len(pivot) != 2 or len(border) != 4:
            raise ValueError(f"{name}: a pivot has two numbers and a border four")
        group = None if repeat or alone else self._page
        self.pictures.append(Picture(name, size, paint, group, pivot, border, repeat))

    def save(self, folder, stem):
        """Writes the textures into `folder` and returns their rows of the index."""
        for file, picture in self._exports.items():
            picture.image().save(folder / file)
        rows = []
        for number, (width, height, padding, places) in enumerate(self._pages()):
            file = f"{stem}.{number}.tex"
            # The first reduced level suits a screen 720 wide, unless the whole page already does.
            density = places[0][0].density()
            reduction = density if density > 1 else 2
            page = np.zeros((height, width, 4), np.uint8)
            for picture, x, y in places:
                padded = np.pad(picture.pixels, ((padding,) * 2, (padding,) * 2, (0, 0)), "edge")
                page[y:y + padded.shape[0], x:x + padded.shape[1]] = padded
                numbers = (width, height, x + padding, y + padding, *picture.pixels.shape[1::-1],
                           *picture.size, *picture.pivot, *picture.border, picture.repeat,
                           reduction)
                rows.append("\t".join([picture.name, file, *(f"{n:g}" for n in numbers)]) + "\n")
            texture_file.save(folder / file, page, reduction)
        return rows

    def _pages(self):
        groups = {}
        for picture in self.pictures:
            if picture.group is None or max(_padded_size(picture)) > PAGE_SIZE:
                yield *picture.pixels.shape[1::-1], 0, [(picture, 0, 0)]
            else:
                groups.setdefault((picture.group, picture.density()), []).append(picture)
        for waiting in groups.values():
            waiting.sort(key=lambda picture: _padded_size(picture)[::-1], reverse=True)
            while waiting:
                layouts = (_shelve(waiting, limit) for limit in range(PAGE_SIZE, 0, -128))
                width, height, places, waiting = min(
                    layouts, key=lambda layout: (_area(layout[3]), layout[0] * layout[1]))
                yield width, height, PADDING, places

    def save_preview(self, path, zoom, pattern):
        """Writes the pictures whose names match, captioned, as large as a player sees them."""
        gap, caption = 8, 14
        x, y, bottom, places = gap, gap, gap, []
        pictures = [*self.pictures, *self._exports.values()]
        for picture in (p for p in pictures if re.search(pattern, p.name)):
            image = picture.image().resize(_scaled(picture.size, zoom), Image.LANCZOS)
            text = picture.name.rpartition("/")[2]
            width = max(image.width, 6 * len(text))
            if x > gap and x + width > PREVIEW_WIDTH:
                x, y = gap, bottom
            places.append((image, text, x, y))
            x, bottom = x + width + gap, max(bottom, y + image.height + caption + gap)
        page = Image.new("RGBA", (PREVIEW_WIDTH, bottom), "#8794b8")
        for image, text, x, y in places:
            page.alpha_composite(image, (x, y))
            ImageDraw.Draw(page).text((x, y + image.height + 1), text, "#101020")
        page.convert("RGB").save(path)


def _scaled(size, scale):
    return tuple(max(1, round(side * scale)) for side in size)


def _padded_size(picture):
    return tuple(side + 2 * PADDING for side in picture.pixels.shape[1::-1])


def _area(pictures):
    return sum(picture.pixels.size for picture in pictures)


def _shelve(pictures, limit):
    """Fills rows no wider than `limit`, tallest first: (width, height, places, left over)."""
    shelves, places, left_over, bottom = [], [], [], 0
    for picture in pictures:
        width, height = _padded_size(picture)
        shelf = next((shelf for shelf in shelves if shelf[0] + width <= limit), None)
        if not shelf:
            if width > limit or bottom + height > PAGE_SIZE:
                left_over.append(picture)
                continue
            shelf = [0, bottom]
            shelves.append(shelf)
            bottom += height
        places.append((picture, *shelf))
        shelf[0] += width
    return max((shelf[0] for shelf in shelves), default=0), bottom, places, left_over
