"""The file that holds a texture, as src/engine/graphics/texture_file.h reads it."""
import ctypes
import math
import struct
from ctypes import c_char_p, c_int, c_size_t

import numpy as np
from PIL import Image

BAND_ROWS = 64
EFFORT = 6

_zstd = ctypes.CDLL("libzstd.so.1")
_zstd.ZSTD_compressBound.restype, _zstd.ZSTD_compressBound.argtypes = c_size_t, [c_size_t]
_zstd.ZSTD_compress.restype = c_size_t
_zstd.ZSTD_compress.argtypes = [c_char_p, c_size_t, c_char_p, c_size_t, c_int]


def save(path, pixels, reduction):
    """Writes pixels that have their alpha multiplied in, and their two reduced levels."""
    with open(path, "wb") as file:
        for level in (pixels, *(_reduced(pixels, reduction * n) for n in (1, 2))):
            for top in range(0, len(level), BAND_ROWS):
                band = _compressed(level[top:top + BAND_ROWS].tobytes())
                file.write(struct.pack("<I", len(band)) + band)


def _reduced(pixels, divisor):
    height, width = pixels.shape[:2]
    size = (math.ceil(width / divisor), math.ceil(height / divisor))
    small = np.array(Image.fromarray(pixels, "RGBa").resize(size, Image.LANCZOS))
    # The filter overshoots at edges, and colour beyond alpha would glow.
    return np.minimum(small, small[..., 3:])


def _compressed(data):
    room = ctypes.create_string_buffer(_zstd.ZSTD_compressBound(len(data)))
    size = _zstd.ZSTD_compress(room, len(room), data, len(data), EFFORT)
    if size > len(room):
        raise OSError("cannot compress a texture")
    return ctypes.string_at(room, size)
