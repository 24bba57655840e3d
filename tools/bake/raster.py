"""Renders SVG in this process through librsvg; a process per picture would dominate the bake."""
import ctypes
from ctypes import POINTER, byref, c_char_p, c_double, c_int, c_size_t, c_void_p

import numpy as np
from PIL import Image

CAIRO_ARGB32 = 0


class _Error(ctypes.Structure):
    _fields_ = [("domain", ctypes.c_uint32), ("code", c_int), ("message", c_char_p)]


def _function(library, name, result, *arguments):
    function = getattr(ctypes.CDLL(library), name)
    function.restype, function.argtypes = result, arguments
    return function


_RSVG, _CAIRO, _ERROR_OUT = "librsvg-2.so.2", "libcairo.so.2", POINTER(POINTER(_Error))
_parse = _function(_RSVG, "rsvg_handle_new_from_data", c_void_p, c_char_p, c_size_t, _ERROR_OUT)
_draw = _function(_RSVG, "rsvg_handle_render_document", c_int, c_void_p, c_void_p,
                  POINTER(c_double * 4), _ERROR_OUT)
_release = _function("libgobject-2.0.so.0", "g_object_unref", None, c_void_p)
_new_surface = _function(_CAIRO, "cairo_image_surface_create_for_data", c_void_p, c_void_p,
                         c_int, c_int, c_int, c_int)
_destroy_surface = _function(_CAIRO, "cairo_surface_destroy", None, c_void_p)
_new_context = _function(_CAIRO, "cairo_create", c_void_p, c_void_p)
_destroy_context = _function(_CAIRO, "cairo_destroy", None, c_void_p)


def render(svg, width, height):
    """The document as a straight-alpha image of the given size."""
    data, error = svg.encode(), POINTER(_Error)()
    handle = _parse(data, len(data), byref(error))
    if not handle:
        raise ValueError(error.contents.message.decode())
    pixels = np.zeros((height, width, 4), np.uint8)
    surface = _new_surface(pixels.ctypes.data, CAIRO_ARGB32, width, height, width * 4)
    context = _new_context(surface)
    drawn = _draw(handle, context, byref((c_double * 4)(0, 0, width, height)), byref(error))
    _destroy_context(context)
    _destroy_surface(surface)
    _release(handle)
    if not drawn:
        raise ValueError(error.contents.message.decode())
    return Image.frombytes("RGBA", (width, height), pixels.tobytes(), "raw", "BGRa")
