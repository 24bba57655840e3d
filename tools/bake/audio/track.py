"""Records a score: each player alone, then balanced by measurement and mixed."""
import numpy as np

from audio.instruments import HEAD_STARTS
from audio.notation import SourceError
from audio.score import Score
from audio.synth import play
from audio.waves import RATE, fade_out, gain, loudness, reverberation, wrap, write

LEVEL = gain(-20)
# Peaks above the knee are rounded off. The ceiling leaves room for the encoder's overshoot.
KNEE, CEILING = gain(-7), gain(-2.5)
RING_SECONDS = 3.5
OGG_QUALITY = 4


def record_track(text, beats_file, path):
    if not beats_file.is_file():
        raise SourceError(f"{beats_file} is missing")
    score = Score(text, beats_file.read_text())
    dry = send = 0
    for player in score.players:
        stem = _stem(score, player)
        dry += stem
        send += stem * player.options["wet"]
    mix = dry + score.settings["wet"] * reverberation(send, score.settings["room"])
    fade_out(mix, 1)
    fade_out(mix[:, ::-1], 0.004)
    if score.settings["loop"]:
        mix = wrap(mix, score.seconds)
    mix *= LEVEL / np.sqrt(np.mean(mix**2))
    loud = np.abs(mix) > KNEE
    over = (np.abs(mix[loud]) - KNEE) / (CEILING - KNEE)
    mix[loud] = np.sign(mix[loud]) * (KNEE + (CEILING - KNEE) * np.tanh(over))
    write(mix, path, "-C", OGG_QUALITY)


def _stem(score, player):
    options = player.options
    early = HEAD_STARTS.get(player.instrument, 0)
    notes = [note._replace(start=max(note.start - early, 0)) for note in score.notes_of(player)]
    if not notes:
        raise SourceError(f"{player.instrument} has nothing to play")
    stem = play(player.instrument, notes, score.seconds + RING_SECONDS)
    stem *= gain(options["level"]) / loudness(stem)
    stem *= np.sqrt([[1 - options["pan"]], [1 + options["pan"]]], dtype=np.float32)
    if delay := round(options["echo"] * score.beat_seconds * RATE):
        source = stem.mean(axis=0)
        stem[0, delay:] += 0.28 * source[:-delay]
        stem[1, 2 * delay:] += 0.16 * source[:-2 * delay]
    return stem
