"""Measuring, shaping and writing sound. A sound is an array with one row for each channel."""
import subprocess

import numpy as np

from audio.notation import SourceError

RATE = 44100
RAW = ["-t", "f32", "-r", str(RATE)]


def gain(decibels):
    return 10 ** (decibels / 20)


def sox(arguments, data=None):
    # -R makes noise and dither the same on every run.
    run = subprocess.run(["sox", "-R", "-V1", *map(str, arguments)], input=data,
                         capture_output=True)
    if run.returncode or run.stderr:
        raise SourceError(run.stderr.decode().strip().partition("\n")[0] or "sox failed")
    return run.stdout


def write(sound, path, *format_options):
    data = np.ascontiguousarray(sound.T, np.float32).tobytes()
    sox([*RAW, "-c", len(sound), "-", *format_options, path], data)


def loudness(sound):
    """The level as the ear weighs it while the sound is going on, so rests do not lower it."""
    size = 4096
    mono = np.pad(sound.mean(axis=0), (0, -sound.shape[1] % size))
    squared = np.fft.rfftfreq(size, 1 / RATE) ** 2
    weight = squared / (squared + 90**2) * (1 + 1.5 * squared / (squared + 1500**2))
    power = np.abs(np.fft.rfft(mono.reshape(-1, size))) ** 2 @ weight * 2 / size**2
    return float(np.sqrt(np.mean(power[power >= np.percentile(power, 98) * 0.1] ** 2) ** 0.5))


def wrap(sound, seconds):
    """Cuts a loop and lays what rings on after its end over its start."""
    size = round(seconds * RATE)
    padded = np.pad(sound, ((0, 0), (0, -sound.shape[1] % size)))
    return padded.reshape(len(sound), -1, size).sum(axis=1)


def fade_out(sound, seconds):
    size = min(round(seconds * RATE), sound.shape[1])
    sound[:, -size:] *= np.linspace(1, 0, size)


def reverberation(sound, seconds):
    """The stereo echo of a room that takes `seconds` to fall silent, about as loud as `sound`."""
    time = np.arange(round(seconds * RATE)) / RATE
    noise = np.random.default_rng(1).standard_normal((2, len(time)))
    response = noise * gain(-60 * time / seconds) * (time > 0.018)
    response /= np.sqrt(np.sum(response**2, axis=1, keepdims=True))
    block = 1 << len(time).bit_length()
    squared = np.fft.rfftfreq(2 * block, 1 / RATE) ** 2
    # Lows would muddy the room and highs make it hiss.
    tone = squared / (squared + 200**2) / (1 + squared / 5000**2)
    spectrum = np.fft.rfft(response, 2 * block) * tone
    mono = sound.mean(axis=0)
    echo = np.zeros((2, len(mono) + 2 * block), np.float32)
    for start in range(0, len(mono), block):
        piece = np.fft.rfft(mono[start:start + block], 2 * block)
        echo[:, start:start + 2 * block] += np.fft.irfft(piece * spectrum)
    return echo[:, :len(mono)]
