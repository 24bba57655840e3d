"""Reads a track's source: ABC voices in parts, and directives that say who plays what."""
import collections
import re
from fractions import Fraction
from typing import NamedTuple

from audio.backing import drum_notes, figure_notes, read_beat, read_chords
from audio.notation import SourceError, look_up, read_options, read_voice

# Each role's loudness in dB, its place from left (-1) to right, its octave and its share of reverb.
ROLES = {
    "tune": dict(level=0.0, pan=0.0, octave=0, wet=1.0),
    "counter": dict(level=-7.0, pan=-0.35, octave=0, wet=1.1),
    "bass": dict(level=-5.0, pan=0.0, octave=-2, wet=0.2),
    "comp": dict(level=-10.0, pan=0.35, octave=0, wet=1.2),
    "kit": dict(level=-7.0, pan=0.0, octave=0, wet=0.4),
}
VOICES = {role: role for role in ("tune", "counter", "bass")}


class Player(NamedTuple):
    role: str
    instrument: str
    figure: str
    options: dict


class Part(NamedTuple):
    """Notes by role, and the chords that the accompanying figures play."""
    bars: int
    notes: dict
    chords: list


class Score:
    """One track, checked and ready to be played."""

    def __init__(self, text, shared_beats):
        self.fields, self.players = {}, []
        self.settings = dict(room=1.6, wet=0.25, swing=0.5, loop=1)
        self._beats = {words[0]: read_beat(words[1:])
                       for words in map(str.split, shared_beats.splitlines())
                       if words and not words[0].startswith("#")}
        self._part_lines = {}
        for number, line in enumerate(text.splitlines(), 1):
            try:
                self._read_line(line.strip())
            except (SourceError, ValueError) as error:
                raise SourceError(f"line {number}: {error}") from None
        tempo = re.fullmatch(r"(\d+/\d+)=(\d+)", self.fields.get("Q", ""))
        if not tempo or not set("MLKP") <= set(self.fields) or not self.players:
            raise SourceError("the header needs M:, L:, K:, P:, a tempo like Q:1/4=120 and players")
        self.beat_seconds = 60 / int(tempo[2]) / float(Fraction(tempo[1]) * 4)
        self.bar_length = float(Fraction(self.fields["M"]) * 4)
        self.parts = {name: self._read_part(name, lines)
                      for name, lines in self._part_lines.items()}
        self.form = [(name, look_up(self.parts, name, "part")) for name in self.fields["P"]]
        self.seconds = sum(part.bars for _, part in self.form) * self.bar_length * self.beat_seconds

    def notes_of(self, player):
        """All that `player` plays, timed in seconds."""
        notes, offset, options = [], 0, player.options
        for position, (name, part) in enumerate(self.form, 1):
            if not options["in"] or {name, str(position)} & set(options["in"]):
                written = (figure_notes(player.figure, part.chords, part.bars, self.bar_length)
                           if player.figure else part.notes.get(player.role, ()))
                for note in written:
                    start, end = map(self._swung, (note.start, note.start + note.length))
                    notes.append(note._replace(
                        start=offset + start, length=(end - start) * options["gate"],
                        pitch=note.pitch + 12 * options["octave"]).scaled(self.beat_seconds))
            offset += part.bars * self.bar_length
        return notes

    def _swung(self, time):
        beat, share = divmod(time, 1)
        middle = self.settings["swing"]
        return beat + 2 * (min(share, 0.5) * middle + max(share - 0.5, 0) * (1 - middle))

    def _read_line(self, line):
        part = next(reversed(self._part_lines.values()), None)
        if voice := re.fullmatch(r"(?:\[V:(\w+)\]|%%(chords|drums) )(.*)", line):
            if part is None:
                raise SourceError("music must follow a part's P: line")
            part[voice[2] or look_up(VOICES, voice[1], "voice")].append(voice[3])
        elif line.startswith("%%"):
            self._read_directive(*line[2:].split())
        elif line.startswith("P:") and "K" in self.fields:
            self._part_lines[line[2:]] = collections.defaultdict(list)
        elif re.match(r"[A-Z]:", line) and part is None:
            self.fields[line[0]] = line[2:]
        elif line and not line.startswith("%"):
            raise SourceError("music must follow [V:tune], [V:counter] or [V:bass]")

    def _read_directive(self, name="", *words):
        if name == "mix":
            self.settings = read_options(words, **self.settings)
        elif name == "beat":
            beat, *patterns = words
            self._beats[beat] = read_beat(patterns)
        else:
            defaults = look_up(ROLES, name, "directive") | {"in": "", "gate": 1.0, "echo": 0.0}
            instrument, *options = words
            figure = options.pop(0) if name == "comp" and options else ""
            if name == "comp" and not re.fullmatch(r"[-.cp1-9]+", figure):
                raise SourceError(f"bad figure '{figure}'")
            self.players.append(Player(name, instrument, figure, read_options(options, **defaults)))

    def _read_part(self, name, lines):
        symbols = " ".join(lines.pop("chords", ())).split()
        if not symbols:
            raise SourceError(f"part {name} has no %%chords")
        notes = {}
        for voice, music in lines.items():
            try:
                if voice == "drums":
                    words = " ".join(music).split()
                    notes["kit"], bars = drum_notes(words, self._beats, self.bar_length)
                else:
                    notes[voice], length = read_voice(self.fields, "\n".join(music))
                    bars = length / self.bar_length
                if abs(bars - len(symbols)) > 0.01:
                    raise SourceError(f"{bars:g} bars against {len(symbols)} of chords")
            except (SourceError, ValueError) as error:
                raise SourceError(f"part {name}, {voice}: {error}") from None
        return Part(len(symbols), notes, read_chords(symbols, self.bar_length))
