"""The file that holds a texture, as src/engine/graphics/texture_file.h reads it."""
import ctypes
import struct
from ctypes import c_char_p, c_int, c_size_t

import numpy as np

LEVELS = 3
BAND_ROWS = 64
EFFORT = 6

_zstd = ctypes.CDLL("libzstd.so.1")
_zstd.ZSTD_compressBound.restype, _zstd.ZSTD_compressBound.argtypes = c_size_t, [c_size_t]
_zstd.ZSTD_compress.restype = c_size_t
_zstd.ZSTD_compress.argtypes = [c_char_p, c_size_t, c_char_p, c_size_t, c_int]


def save(path, pixels, repeat):
    """Writes pixels that have their alpha multiplied in, and their reduced copies."""
    with open(path, "wb") as file:
        for level in range(LEVELS):
            if level:
                pixels = halved(pixels, repeat)
            for top in range(0, len(pixels), BAND_ROWS):
                band = _compressed(pixels[top:top + BAND_ROWS].tobytes())
                file.write(struct.pack("<I", len(band)) + band)


def halved(pixels, repeat):
    """Half the size, rounded up, and sharpened by as much as drawing between pixels will blur."""
    height, width = pixels.shape[:2]
    margins = ((1, 1 + height % 2), (1, 1 + width % 2), (0, 0))
    wide = np.pad(pixels, margins, "wrap" if repeat else "edge").astype(np.int16)
    wide = (9 * (wide[1:-2:2] + wide[2:-1:2]) - wide[:-3:2] - wide[3::2] + 2) >> 2
    half = (9 * (wide[:, 1:-2:2] + wide[:, 2:-1:2]) - wide[:, :-3:2] - wide[:, 3::2] + 32) >> 6
    half = half.clip(0, 255).astype(np.uint8)
    return np.minimum(half, half[..., 3:])


def _compressed(data):
    room = ctypes.create_string_buffer(_zstd.ZSTD_compressBound(len(data)))
    size = _zstd.ZSTD_compress(room, len(room), data, len(data), EFFORT)
    if size > len(room):
        raise OSError("cannot compress a texture")
    return ctypes.string_at(room, size)
