#pragma once

#include <cstdint>
#include <vector>

namespace nivalune {

// A grid of texels, laid out as in a file: rows run from the top.
template <typename Texel>
struct Raster {
  Raster() = default;
  Raster(int width, int height, Texel fill = {})
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

  // Keeps its memory, but not its picture.
  void Resize(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
    pixels.resize(static_cast<std::size_t>(width) * height);
  }

  Texel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Texel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Texel> pixels;
};

// How much of each texel a white shape covers, such as a glyph: a quarter of a bitmap's size.
using Coverage = Raster<std::uint8_t>;

}  // namespace nivalune
