"""Reads one voice of ABC into notes, through abc2midi."""
import re
import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

TICKS_PER_BEAT = 480
DIRECTIVES = "%%MIDI chordattack 0\n%%MIDI beat 100 94 86 2\n%%propagate-accidentals octave\n"


class SourceError(Exception):
    """A fault in a score or a recipe; the caller knows the file's name."""


class Note(NamedTuple):
    """Times are in quarter notes, or in seconds once the tempo has been applied."""
    start: float
    length: float
    pitch: int
    velocity: int

    def scaled(self, factor):
        return self._replace(start=self.start * factor, length=self.length * factor)


def look_up(table, name, what):
    if name not in table:
        raise SourceError(f"unknown {what} '{name}'")
    return table[name]


def read_options(words, **defaults):
    """Turns words like `level=-3` into a dictionary, each value of the type of its default."""
    for word in words:
        name, _, value = word.partition("=")
        try:
            defaults[name] = type(look_up(defaults, name, "option"))(value)
        except ValueError:
            raise SourceError(f"bad value in '{word}'") from None
    return defaults


def read_voice(fields, music):
    """Returns the notes of `music` under the header `fields`, and its length with its rests."""
    header = "".join(f"{name}:{fields[name]}\n" for name in "MLK")
    with tempfile.TemporaryDirectory() as folder:
        source, midi = Path(folder, "voice.abc"), Path(folder, "voice.mid")
        # One more note marks the end, since closing rests leave no trace in a MIDI file.
        source.write_text(f"X:1\nT:voice\n{header}{DIRECTIVES}{music} C\n")
        run = subprocess.run(["abc2midi", source, "-o", midi], capture_output=True, text=True)
        complaints = re.findall(r"(?im)^.*(?:warning|error).*$", run.stdout + run.stderr)
        if complaints or run.returncode or not midi.is_file():
            details = (re.sub(r" in line-char \S+ ", "", line) for line in complaints)
            raise SourceError("abc2midi: " + "; ".join(details))
        *notes, end = sorted(_midi_notes(midi.read_bytes()))
    return notes, end.start


def _midi_notes(data):
    stream = iter(data[data.index(b"MTrk") + 8:])

    def number():
        value = 0
        for byte in stream:
            value = value << 7 | byte & 0x7F
            if byte < 0x80:
                return value

    ticks, sounding = 0, {}
    while (delay := number()) is not None:
        ticks += delay
        status = next(stream)
        if status == 0xFF:
            next(stream)
            size = number()
        else:
            size = 1 if status >> 4 in (0xC, 0xD) else 2
        values = [next(stream) for _ in range(size)]
        if status >> 4 == 0x9 and values[1]:
            # abc2midi starts every note one tick late.
            sounding[values[0]] = ticks - 1, values[1]
        elif status >> 4 in (0x8, 0x9) and values[0] in sounding:
            start, velocity = sounding.pop(values[0])
            yield Note(start, ticks - start, values[0], velocity).scaled(1 / TICKS_PER_BEAT)
