#include "engine/graphics/texture_file.h"

#include <zstd.h>

#include <algorithm>
#include <stdexcept>

namespace nivalune {

TextureFile::TextureFile(const Texture& texture, int level)
    : path_(texture.path()),
      file_(path_, std::ios::binary),
      width_(texture.width(level)),
      height_(texture.height(level)) {
  for (int skipped = 0; skipped < level; ++skipped) {
    for (int row = 0; row < texture.height(skipped); row += kBandRows) {
      file_.seekg(ReadLength(), std::ios::cur);
    }
  }
}

void TextureFile::ReadBand(Bitmap& band) {
  band.Resize(width_, std::min(kBandRows, height_ - nextRow_));
  const std::size_t bytes = band.pixels.size() * sizeof(Pixel);
  packed_.resize(std::min<std::size_t>(ReadLength(), ZSTD_compressBound(bytes)));
  if (!file_.read(packed_.data(), packed_.size()) ||
      ZSTD_decompress(band.pixels.data(), bytes, packed_.data(), packed_.size()) != bytes) {
    throw std::runtime_error("cannot read the picture " + path_);
  }
  nextRow_ += band.height;
}

std::uint32_t TextureFile::ReadLength() {
  std::uint32_t length = 0;
  for (int shift = 0; shift < 32; shift += 8) length |= (file_.get() & 0xFFu) << shift;
  return length;
}

}  // namespace nivalune
