#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nivalune {

// Eight bits a channel, alpha not multiplied in.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

// A picture in memory, laid out as in its file: rows run from the top.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {})
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

  // Both throw std::runtime_error, naming the file.
  static Bitmap Load(const std::string& path);
  void SavePng(const std::string& path) const;

  // An odd last row or column is doubled first.
  Bitmap Halved() const;

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace nivalune
