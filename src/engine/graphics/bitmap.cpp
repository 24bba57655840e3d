#include "engine/graphics/bitmap.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace nivalune {
namespace {

[[noreturn]] void Fail(const std::string& action, const std::string& path, const png_image& image) {
  throw std::runtime_error("cannot " + action + " the picture " + path + ": " + image.message);
}

// Weighted by alpha, so that clear pixels lend no colour. With all four clear it keeps the first's.
Pixel Average(Pixel p, Pixel q, Pixel r, Pixel s) {
  const unsigned alpha = p.a + q.a + r.a + s.a;
  if (alpha == 0 || (p == q && q == r && r == s)) return p;
  const auto mean = [&](std::uint8_t Pixel::*channel) -> std::uint8_t {
    return (p.*channel * p.a + q.*channel * q.a + r.*channel * r.a + s.*channel * s.a + alpha / 2) /
           alpha;
  };
  return {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b),
          static_cast<std::uint8_t>((alpha + 2) / 4)};
}

}  // namespace

Bitmap Bitmap::Load(const std::string& path) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_file(&image, path.c_str())) Fail("read", path, image);
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(image.width, image.height);
  if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) {
    Fail("read", path, image);
  }
  return bitmap;
}

void Bitmap::SavePng(const std::string& path) const {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  if (!png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr)) {
    Fail("write", path, image);
  }
}

Bitmap Bitmap::Halved() const {
  Bitmap half((width + 1) / 2, (height + 1) / 2);
  for (int y = 0; y < height; y += 2) {
    const int below = std::min(y + 1, height - 1);
    for (int x = 0; x < width; x += 2) {
      const int beside = std::min(x + 1, width - 1);
      half.At(x / 2, y / 2) = Average(At(x, y), At(beside, y), At(x, below), At(beside, below));
    }
  }
  return half;
}

}  // namespace nivalune
