"""Runs the picture bake on small source folders."""
import ctypes
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
DISCS = """from lib.kit import dot
from lib.tone import TONE
def draw(sheet):
    for i in range(5):
        sheet.add(f"A/disc{i}", 500, 400, dot(250, 200, 100, TONE), border=(1, 2, 3, 4))
"""
TILE = """from lib.kit import box
def draw(sheet):
    sheet.add("B/tile", 8, 4, box(0, 0, 8, 4, 0, "#00f"), repeat=True, pivot="origin")
"""


class ArtBakeTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.sources, self.art = self.folder / "sources", self.folder / "out/art"
        (self.sources / "lib").mkdir(parents=True)
        shutil.copy(ROOT / "assets/art/lib/kit.py", self.sources / "lib")
        self.write("lib/tone.py", 'TONE = "#ff0000"')
        self.write("discs.py", DISCS)
        self.write("tile.py", TILE)

    def write(self, name, text):
        (self.sources / name).write_text(text)

    def bake(self, *sheets):
        command = [sys.executable, ROOT / "tools/bake/art.py", "--sources", self.sources,
                   "--out", self.art.parent, *sheets]
        return subprocess.run(command, capture_output=True, text=True,
                              env={**os.environ, "NIVALUNE_BAKE_CACHE": ""})

    def index(self):
        rows = (line.split("\t") for line in (self.art / "index.tsv").read_text().splitlines()[1:])
        return {name: rest for name, *rest in rows}

    def texel(self, name, x, y, level=0):
        file, *numbers = self.index()[name][:5]
        width, height, left, top = map(int, numbers)
        packed = (self.art / file).read_bytes()
        frames = b""
        while packed:
            end = 4 + struct.unpack_from("<I", packed)[0]
            frames, packed = frames + packed[4:end], packed[end:]
        levels = ctypes.create_string_buffer(width * height * 6)
        ctypes.CDLL("libzstd.so.1").ZSTD_decompress(
            levels, ctypes.c_size_t(len(levels)), frames, ctypes.c_size_t(len(frames)))
        row, column = top + y >> level, left + x >> level
        at = 4 * (level * width * height + row * (width >> level) + column)
        return tuple(levels[at:at + 4])

    def test_pictures_are_where_the_index_says(self):
        self.bake()
        index = self.index()
        self.assertEqual(index["B/tile"][1:], "16 8 0 0 16 8 8 4 0 1 0 0 0 0 1 2".split())
        self.assertEqual(index["A/disc0"][5:], "1000 800 500 400 0.5 0.5 1 2 3 4 0 2".split())
        discs = [f"A/disc{i}" for i in range(5)]
        self.assertEqual(len({index[name][0] for name in discs}), 2, "four fit on a page")
        for name in discs:
            self.assertEqual(self.texel(name, 500, 400), (255, 0, 0, 255))
            self.assertEqual(self.texel(name, 701, 400), (0, 0, 0, 0))
            self.assertEqual(self.texel(name, 690, 400, level=1), (255, 0, 0, 255))

    def test_only_changes_are_baked_and_stale_textures_go(self):
        self.assertIn("Baked 2 of 2", self.bake().stdout)
        self.assertEqual(self.bake().stdout, "")
        self.write("lib/tone.py", 'TONE = "#00ff00"')
        self.assertIn("Baked 1 of 2", self.bake().stdout)
        self.assertEqual(self.texel("A/disc0", 500, 400), (0, 255, 0, 255))
        (self.sources / "discs.py").unlink()
        self.bake()
        self.assertEqual(sorted(os.listdir(self.art)), ["index.tsv", "tile.0.tex"])

    def test_a_bad_source_fails_with_its_name(self):
        cases = {
            "syntax.py": "def draw(",
            "markup.py": 'def draw(sheet): sheet.add("C/c", 4, 4, "<g>")',
            "bitmap.py": 'def draw(sheet): sheet.add_bitmap("C/c", "gone.png")',
            "twice.py": TILE,
            "sizeless.svg": "<svg/>",
        }
        for name, text in cases.items():
            with self.subTest(name):
                self.write(name, text)
                result = self.bake()
                (self.sources / name).unlink()
                self.assertEqual(result.returncode, 1)
                self.assertIn(name, result.stderr)
                self.assertNotIn("Traceback", result.stderr)
        self.assertIn("absent: no such sheet", self.bake("absent").stderr)


if __name__ == "__main__":
    unittest.main()
