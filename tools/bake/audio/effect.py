"""Records one effect from its recipe: layers of sox synthesis and of ABC."""
import re

import numpy as np

from audio.notation import SourceError, read_options, read_voice
from audio.synth import play
from audio.waves import RATE, RAW, fade_out, gain, loudness, reverberation, sox, wrap, write

LOUDNESS = gain(-14)
CEILING = gain(-2)
SILENCE = gain(-50)
RING_SECONDS = 2.5


def record_effect(recipe, path):
    heading, *layers = [(number, line.split()) for number, line in enumerate(recipe.split("\n"), 1)
                        if line.strip() and not line.lstrip().startswith("#")]
    options = _at_line(*heading, lambda words: read_options(
        words[1:], level=0.0, room=0.0, cut=0.0, loop=0.0))
    if not layers:
        raise SourceError(f"line {heading[0]}: the recipe is empty")
    parts = [_at_line(*layer, _render_layer) for layer in layers]
    size = max(map(len, parts)) + round(options["room"] * RATE)
    sound = sum(np.pad(part, (0, size - len(part))) for part in parts)[np.newaxis]
    if options["room"]:
        sound += 0.3 * reverberation(sound, options["room"])[:1]
    if options["loop"]:
        sound = wrap(sound, options["loop"])
    else:
        sound = _trimmed(sound, options["cut"])
    fullest = min(LOUDNESS / loudness(sound), CEILING / np.abs(sound).max())
    sound = sound * min(fullest * gain(options["level"]), CEILING / np.abs(sound).max())
    write(sound, path, "-b", 16)


def _at_line(number, words, read):
    try:
        return read(words)
    except (SourceError, ValueError) as error:
        raise SourceError(f"line {number}: {error}") from None


def _render_layer(words):
    starts, level, *source = words
    if source[:1] == ["abc"]:
        instrument, eighth, *music = source[1:]
        notes, length = read_voice(dict(M="none", L="1/8", K="C"), " ".join(music))
        beat = 2 * float(eighth)
        notes = [note.scaled(beat) for note in notes]
        sound = play(instrument, notes, length * beat + RING_SECONDS).mean(axis=0, keepdims=True)
        fade_out(sound, 1)
    else:
        sound = _synthesise(source)
    if not sound.any():
        raise SourceError("the layer is silent")
    sound = sound.ravel() * gain(float(level)) / np.abs(sound).max()
    offsets = [round(float(start) * RATE) for start in starts.split(",")]
    return sum(np.pad(sound, (offset, max(offsets) - offset)) for offset in offsets)


def _synthesise(effects):
    # Without a length sox would go on until the memory is full.
    if len(effects) < 2 or effects[0] != "synth" or float(effects[1]) <= 0:
        raise SourceError("a layer starts with `synth SECONDS` or `abc`")
    # Only a sine survives sox's smooth sweep downwards; its stepped one suits every wave.
    chain = re.sub(r"((?:triangle|sawtooth|square)(?: amod)? [\d.]+)/", r"\1-", " ".join(effects))
    data = sox(["-r", RATE, "-c", 1, "-n", *RAW, "-c", 1, "-", *chain.split()])
    return np.frombuffer(data, np.float32)


def _trimmed(sound, longest):
    end = np.flatnonzero(np.abs(sound[0]) > np.abs(sound).max() * SILENCE)[-1] + 1
    cut_short = 0 < longest * RATE < end
    sound = sound[:, :round(longest * RATE) if cut_short else end]
    fade_out(sound, longest / 3 if cut_short else 0.004)
    fade_out(sound[:, ::-1], 0.0005)
    return sound
