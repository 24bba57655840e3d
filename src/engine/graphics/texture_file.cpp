#include "engine/graphics/texture_file.h"

#include <zstd.h>

#include <algorithm>
#include <stdexcept>

namespace nivalune {

TextureFile::TextureFile(const Texture& texture, int level)
    : TextureFile(texture, level, texture.width(level), texture.height(level)) {}

TextureFile::TextureFile(const Texture& texture, int level, int width, int height)
    : path_(texture.path()),
      file_(path_, std::ios::binary),
      sourceWidth_(texture.width(level)),
      sourceHeight_(texture.height(level)),
      width_(std::min(width, sourceWidth_)),
      height_(std::min(height, sourceHeight_)) {
  for (int skipped = 0; skipped < level; ++skipped) {
    for (int row = 0; row < texture.height(skipped); row += kBandRows) {
      file_.seekg(ReadLength(), std::ios::cur);
    }
  }
  if (width_ == sourceWidth_ && height_ == sourceHeight_) return;
  // In units that make both our texels and the source's whole: ours are sourceWidth_ wide.
  for (int x = 0; x < width_; ++x) {
    firstShare_.push_back(static_cast<int>(shares_.size()));
    const std::int64_t start = std::int64_t{x} * sourceWidth_, end = start + sourceWidth_;
    for (std::int64_t source = start / width_; source * width_ < end; ++source) {
      const std::int64_t covered =
          std::min(end, (source + 1) * width_) - std::max(start, source * width_);
      shares_.push_back({static_cast<int>(source), static_cast<float>(covered) / sourceWidth_});
    }
  }
  firstShare_.push_back(static_cast<int>(shares_.size()));
  sums_.resize(std::size_t{4} * sourceWidth_);
}

std::size_t TextureFile::ReadBand(Bitmap& band) {
  return shares_.empty() ? ReadSourceBand(band) : ShrinkBand(band);
}

std::size_t TextureFile::ReadSourceBand(Bitmap& band) {
  band.Resize(sourceWidth_, std::min(kBandRows, sourceHeight_ - sourceRowsRead_));
  const std::size_t bytes = band.pixels.size() * sizeof(Pixel);
  packed_.resize(std::min<std::size_t>(ReadLength(), ZSTD_compressBound(bytes)));
  if (!file_.read(packed_.data(), packed_.size()) ||
      ZSTD_decompress(band.pixels.data(), bytes, packed_.data(), packed_.size()) != bytes) {
    throw std::runtime_error("cannot read the picture " + path_);
  }
  sourceRowsRead_ += band.height;
  if (shares_.empty()) nextRow_ = sourceRowsRead_;
  return bytes;
}

std::size_t TextureFile::ShrinkBand(Bitmap& band) {
  band.Resize(width_, std::min(kBandRows, height_ - nextRow_));
  std::size_t unpacked = 0;
  for (int y = 0; y < band.height; ++y, ++nextRow_) {
    // Down the columns first, where the weight is the same for a whole row.
    std::ranges::fill(sums_, 0.f);
    const std::int64_t start = std::int64_t{nextRow_} * sourceHeight_, end = start + sourceHeight_;
    for (std::int64_t row = start / height_; row * height_ < end; ++row) {
      if (row >= sourceRowsRead_) unpacked += ReadSourceBand(source_);
      const std::int64_t covered =
          std::min(end, (row + 1) * height_) - std::max(start, row * height_);
      const float weight = static_cast<float>(covered) / sourceHeight_;
      const int sourceY = static_cast<int>(row - (sourceRowsRead_ - source_.height));
      const auto* channels = reinterpret_cast<const std::uint8_t*>(&source_.At(0, sourceY));
      for (std::size_t i = 0; i < sums_.size(); ++i) sums_[i] += weight * channels[i];
    }
    Pixel* pixel = &band.At(0, y);
    for (int x = 0; x < width_; ++x, ++pixel) {
      float mean[4] = {};
      for (int i = firstShare_[x]; i < firstShare_[x + 1]; ++i) {
        const float* sum = &sums_[std::size_t{4} * shares_[i].source];
        for (int c = 0; c < 4; ++c) mean[c] += shares_[i].weight * sum[c];
      }
      const auto channel = [&](int c) {
        return static_cast<std::uint8_t>(std::min(mean[c], 255.f) + 0.5f);
      };
      *pixel = {channel(0), channel(1), channel(2), channel(3)};
    }
  }
  return unpacked;
}

std::uint32_t TextureFile::ReadLength() {
  std::uint32_t length = 0;
  for (int shift = 0; shift < 32; shift += 8) length |= (file_.get() & 0xFFu) << shift;
  return length;
}

}  // namespace nivalune
