"""Runs the sound bake on small source folders."""
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BAKE = Path(__file__).resolve().parents[2] / "tools/bake/sound.py"
SOURCES = {
    "clips.h": "X(ping)\n#define NIVALUNE_TRACKS(X) X(air)\n",
    "sounds/a.txt": "[ping]\n0 0 synth 0.1 sine 900\n\n[pong]\n0 0 abc flute 0.1 ce\n",
    "music/beats.txt": "tap kick:xxxx\n",
    "music/air.abc": """X:1
M:4/4
L:1/4
Q:1/4=240
P:AA
K:C
%%tune flute
%%bass tuba
%%comp harp 1232
%%kit drumMachine
P:A
%%chords C G7,C
[V:tune] cdeg|fdc2|
[V:bass] C4|G2z2|
%%drums tap*2
""",
}


class SoundBakeTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for name, text in SOURCES.items():
            (self.folder / name).parent.mkdir(exist_ok=True)
            (self.folder / name).write_text(text)

    def edit(self, name, old, new):
        (self.folder / name).write_text(SOURCES[name].replace(old, new))

    def bake(self):
        return subprocess.run(
            [sys.executable, BAKE, "--out", self.folder / "out", "--sources", self.folder,
             "--clips", self.folder / "clips.h"], capture_output=True, text=True,
            env=os.environ | {"NIVALUNE_BAKE_CACHE": str(self.folder / "cache")})

    def test_a_loop_is_as_long_as_its_bars_and_only_changes_are_baked_again(self):
        self.assertIn("Baked 3 of 3", self.bake().stdout)
        track = self.folder / "out/music/air.ogg"
        seconds = subprocess.check_output(["sox", "--info", "-D", track])
        self.assertEqual(float(seconds), 4)
        self.assertEqual(self.bake().stdout, "")
        self.edit("sounds/a.txt", "[pong]", "[pang]")
        self.assertIn("Baked 1 of 3", self.bake().stdout)
        self.assertEqual(sorted(os.listdir(self.folder / "out/sounds")), ["pang.wav", "ping.wav"])

    def test_a_fault_fails_the_bake_and_says_where(self):
        for name, old, new, message in (
                ("music/air.abc", "cdeg|fdc2", "cdeg|fdc|c", "air.abc: part A, tune: abc2midi"),
                ("music/air.abc", "G2z2|", "G2z2|z4|", "air.abc: part A, bass: 3 bars against 2"),
                ("music/air.abc", "tap*2", "tap", "air.abc: part A, drums: 1 bars against 2"),
                ("music/air.abc", "tuba", "tube", "air.abc: unknown instrument 'tube'"),
                ("sounds/a.txt", "sine", "sign", "a.txt: line 2: sox"),
                ("sounds/a.txt", "synth 0.1", "synth", "a.txt: line 2"),
                ("sounds/a.txt", "0.1 ce", "0.1 c?e", "a.txt: line 5: abc2midi"),
                ("sounds/a.txt", "[pong]", "[ping]", "a.txt: ping is also in"),
                ("clips.h", "X(air)", "X(march)", "no source for march")):
            with self.subTest(new):
                self.edit(name, old, new)
                run = self.bake()
                self.edit(name, old, old)
                self.assertNotEqual(run.returncode, 0)
                self.assertIn(message, run.stderr)


if __name__ == "__main__":
    unittest.main()
