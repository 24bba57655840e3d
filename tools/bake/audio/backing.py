"""Spells out a part's chord symbols and drum patterns as notes."""
import re
from typing import NamedTuple

from audio.instruments import DRUMS
from audio.notation import Note, SourceError, look_up

ROOTS = dict(C=0, D=2, E=4, F=5, G=7, A=9, B=11)
QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "5": (0, 7), "dim": (0, 3, 6), "aug": (0, 4, 8),
    "sus": (0, 5, 7), "sus2": (0, 2, 7), "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9), "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11), "dim7": (0, 3, 6, 9), "m7b5": (0, 3, 6, 10)}
HITS = {"X": 116, "x": 94, "o": 64, ".": 0}
# Every chord is voiced in the octave above this note, so its voices move by small steps.
LOWEST_CHORD_NOTE = 53
LOWEST_POWER_CHORD_ROOT = 40


class Chord(NamedTuple):
    start: float
    root: int
    intervals: tuple

    def pitches(self, step):
        """What one step of a figure plays: c the chord, p a power chord, 1 to 9 one note."""
        if step == "p":
            root = _fold(self.root, LOWEST_POWER_CHORD_ROOT)
            return [root, root + 7, root + 12]
        voicing = sorted(_fold(self.root + size, LOWEST_CHORD_NOTE) for size in self.intervals)
        if step == "c":
            return voicing
        octave, index = divmod(int(step) - 1, len(voicing))
        return [voicing[index] + 12 * octave]


def _fold(pitch, lowest):
    return lowest + (pitch - lowest) % 12


def read_chords(bars, bar_length):
    chords = []
    for number, bar in enumerate(bars):
        names = bar.split(",")
        for index, name in enumerate(names):
            match = re.fullmatch(r"([A-G])([#b]?)(.*)", name)
            if not match:
                raise SourceError(f"unknown chord '{name}'")
            root = ROOTS[match[1]] + {"#": 1, "b": -1, "": 0}[match[2]]
            chords.append(Chord((number + index / len(names)) * bar_length, root,
                                look_up(QUALITIES, match[3], "kind of chord")))
    return chords


def figure_notes(figure, chords, bars, bar_length):
    """Plays the chords with `figure` in every bar; - holds and . rests."""
    step_length = bar_length / len(figure)
    for bar in range(bars):
        for step in re.finditer(r"([cp1-9])-*", figure):
            start, end = (bar * bar_length + edge * step_length for edge in step.span())
            changes = [chord.start for chord in chords if start + 1e-6 < chord.start < end - 1e-6]
            for begin, stop in zip([start, *changes], [*changes, end]):
                chord = [chord for chord in chords if chord.start <= begin + 1e-6][-1]
                velocity = 88 if begin % 1 == 0 else 78
                yield from (Note(begin, stop - begin, pitch, velocity)
                            for pitch in chord.pitches(step[1]))


def read_beat(words):
    """Words like `snare:..x...Xo` as (share of the bar, drum, velocity)."""
    hits = []
    for word in words:
        drum, _, pattern = word.partition(":")
        hits += [(index / len(pattern), look_up(DRUMS, drum, "drum"), look_up(HITS, hit, "hit"))
                 for index, hit in enumerate(pattern) if hit != "."]
    return hits


def drum_notes(words, beats, bar_length):
    """Words like `crash+rock rock*6 fill` as notes, and how many bars they make."""
    notes, bar = [], 0
    for word in words:
        names, _, times = word.partition("*")
        for _ in range(int(times or 1)):
            notes += [Note((bar + share) * bar_length, bar_length, drum, velocity)
                      for name in names.split("+")
                      for share, drum, velocity in look_up(beats, name, "beat")]
            bar += 1
    return notes, bar
