"""Plays notes on one instrument of the sound font.

This calls the fluidsynth library: its program would unpack the whole font for every instrument.
"""
import ctypes
from ctypes import c_char_p, c_double, c_int, c_void_p

import numpy as np

from audio.instruments import INSTRUMENTS, KITS
from audio.notation import SourceError, look_up
from audio.waves import RATE

SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
KIT_BANK = 128
PANIC_ERROR_AND_WARNING = (0, 1, 2)

_fluid = ctypes.CDLL("libfluidsynth.so.3")
_fluid.new_fluid_settings.restype = _fluid.new_fluid_synth.restype = c_void_p
_complaints = []
_on_log = ctypes.CFUNCTYPE(None, c_int, c_char_p, c_void_p)(
    lambda level, message, data: _complaints.append(message.decode()))
for _level in PANIC_ERROR_AND_WARNING:
    _fluid.fluid_set_log_function(_level, _on_log, None)


def _open_synth(instrument):
    bank, program = ((KIT_BANK, KITS[instrument]) if instrument in KITS
                     else (0, look_up(INSTRUMENTS, instrument, "instrument")))
    settings = c_void_p(_fluid.new_fluid_settings())
    _fluid.fluid_settings_setnum(settings, b"synth.sample-rate", c_double(RATE))
    for name, value in (("dynamic-sample-loading", 1), ("lock-memory", 0), ("reverb.active", 0),
                        ("chorus.active", 0), ("polyphony", 512)):
        _fluid.fluid_settings_setint(settings, f"synth.{name}".encode(), value)
    synth = c_void_p(_fluid.new_fluid_synth(settings))
    font = _fluid.fluid_synth_sfload(synth, SOUND_FONT.encode(), 0)
    if font < 0 or _fluid.fluid_synth_program_select(synth, 0, font, bank, program) != 0:
        raise SourceError(f"fluidsynth: cannot load {instrument} from {SOUND_FONT}")
    return synth


def play(instrument, notes, seconds):
    """Returns `seconds` of dry sound as rows of left and right samples."""
    synth = _open_synth(instrument)
    sound = np.zeros((2, round(seconds * RATE)), np.float32)
    # A note ends just early, so that it cannot cut off the next one of the same pitch.
    # One that is held past the next of its pitch leaves the ending to that one.
    events, next_start = [], {}
    for note in sorted(notes, reverse=True):
        end = note.start + note.length * 0.99
        if end < next_start.get(note.pitch, seconds):
            events.append((end, note.pitch, 0))
        next_start[note.pitch] = note.start
    events += [(note.start, note.pitch, note.velocity) for note in notes]
    done = 0
    for time, pitch, velocity in sorted(events) + [(seconds, 0, 0)]:
        until = round(min(time, seconds) * RATE)
        if until > done:
            left, right = (c_void_p(row.ctypes.data) for row in sound)
            _fluid.fluid_synth_write_float(synth, until - done, left, done, 1, right, done, 1)
            done = until
        _fluid.fluid_synth_noteon(synth, 0, pitch, velocity)
    _fluid.delete_fluid_synth(synth)
    if _complaints:
        raise SourceError("fluidsynth: " + "; ".join(_complaints))
    if not sound.any():
        raise SourceError(f"{instrument} makes no sound")
    return sound
