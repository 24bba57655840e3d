/*
 * Reads and writes PNG files through libpng's simplified interface, as RGBA in both directions.
 * Load and SavePng each fill a png_image, let libpng move the pixels, and hand any failure to
 * Fail, which throws with libpng's own message.
 */
#include "engine/graphics/bitmap.h"

#include <png.h>

#include <stdexcept>

namespace nivalune {
namespace {

[[noreturn]] void Fail(const std::string& action, const std::string& path, const png_image& image) {
  throw std::runtime_error("cannot " + action + " the picture " + path + ": " + image.message);
}

}  // namespace

Bitmap Bitmap::Load(const std::string& path) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_file(&image, path.c_str())) Fail("read", path, image);
  image.format = PNG_FORMAT_RGBA;
  // The first call has read only the header, so the size is known here. A stride of 0 below means
  // rows without padding, as the bitmap stores them.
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

}  // namespace nivalune
