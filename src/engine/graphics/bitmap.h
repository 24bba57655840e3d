#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nivalune {

// Eight bits a channel. Alpha is not multiplied in, except on the way to a RenderDevice.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

inline Pixel Premultiplied(Pixel pixel) {
  // (value * alpha + 127) / 255 exactly, with neither a branch nor a division, so that a loop over
  // a row of them vectorises: text pages are copied that way whenever their words change.
  const auto scaled = [&](unsigned value) -> std::uint8_t {
    const unsigned sum = value * pixel.a + 127;
    return static_cast<std::uint8_t>((sum + 1 + (sum >> 8)) >> 8);
  };
  return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

// A picture in memory, laid out as in its file: rows run from the top.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {})
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

  // Both throw std::runtime_error, naming the file.
  static Bitmap Load(const std::string& path);
  void SavePng(const std::string& path) const;

  // Keeps its memory, but not its picture.
  void Resize(int newWidth, int newHeight);

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace nivalune
