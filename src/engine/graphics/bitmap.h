#pragma once

#include <cstdint>
#include <string>

#include "engine/graphics/raster.h"

namespace nivalune {

// Eight bits a channel. Alpha is not multiplied in, except on the way to a RenderDevice.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

inline Pixel Premultiplied(Pixel pixel) {
  // (value * alpha + 127) / 255 exactly, with neither a branch nor a division, so that a loop over
  // a row of them vectorises: pictures in memory are copied that way whenever they change.
  const auto scaled = [&](unsigned value) -> std::uint8_t {
    const unsigned sum = value * pixel.a + 127;
    return static_cast<std::uint8_t>((sum + 1 + (sum >> 8)) >> 8);
  };
  return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

// White that covers this much, premultiplied.
inline Pixel Premultiplied(std::uint8_t coverage) {
  return {coverage, coverage, coverage, coverage};
}

// A picture in memory, in full colour.
struct Bitmap : Raster<Pixel> {
  using Raster::Raster;

  // Both throw std::runtime_error, naming the file.
  static Bitmap Load(const std::string& path);
  void SavePng(const std::string& path) const;
};

}  // namespace nivalune
