#include "engine/graphics/texture_file.h"

#include <zstd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace nivalune {
namespace {

using FourChannels = float __attribute__((vector_size(16)));

// Whole weights that add up to kWhole for each of ours, so that an even area stays even.
constexpr int kWhole = 256;

// Calls `use(source, weight)` for each texel of `sourceSize` that our `index`th of `size` covers.
template <class Use>
void ForEachShare(int index, int size, int sourceSize, Use use) {
  // In units that make both whole: ours are sourceSize long, and the source's are size long.
  const std::int64_t start = std::int64_t{index} * sourceSize, end = start + sourceSize;
  std::int64_t covered = 0;
  int given = 0;
  for (std::int64_t source = start / size; source * size < end; ++source) {
    covered += std::min(end, (source + 1) * size) - std::max(start, source * size);
    const int weight = static_cast<int>((covered * kWhole + sourceSize / 2) / sourceSize) - given;
    given += weight;
    use(static_cast<int>(source), weight);
  }
}

}  // namespace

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
  for (int x = 0; x < width_; ++x) {
    firstShare_.push_back(static_cast<int>(shares_.size()));
    ForEachShare(x, width_, sourceWidth_, [&](int source, int weight) {
      shares_.push_back({source, static_cast<float>(weight) / (kWhole * kWhole)});
    });
  }
  firstShare_.push_back(static_cast<int>(shares_.size()));
  sums_.resize(std::size_t{4} * sourceWidth_);
  floatSums_.resize(sums_.size());
  means_.resize(std::size_t{4} * width_);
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
  // About as many rows as a band of the source covers, so that a band is as quick to read ahead.
  const int rows = std::max(1, kBandRows * height_ / sourceHeight_);
  band.Resize(width_, std::min(rows, height_ - nextRow_));
  std::size_t unpacked = 0;
  for (int y = 0; y < band.height; ++y, ++nextRow_) {
    // Down the columns first, where the weight is the same for a whole row, in whole numbers.
    bool first = true;
    ForEachShare(nextRow_, height_, sourceHeight_, [&](int row, int weight) {
      if (row >= sourceRowsRead_) unpacked += ReadSourceBand(source_);
      const auto* __restrict channels = reinterpret_cast<const std::uint8_t*>(
          &source_.At(0, row - (sourceRowsRead_ - source_.height)));
      std::uint16_t* __restrict sums = sums_.data();
      const std::size_t count = sums_.size();
      const auto share = static_cast<std::uint16_t>(weight);
      if (std::exchange(first, false)) {
        for (std::size_t i = 0; i < count; ++i) sums[i] = share * channels[i];
      } else {
        for (std::size_t i = 0; i < count; ++i) sums[i] += share * channels[i];
      }
    });
    // Then across, a texel's four channels at once. Each pass is simple enough to vectorise.
    const std::uint16_t* __restrict wholeSums = sums_.data();
    float* __restrict sums = floatSums_.data();
    for (std::size_t i = 0, count = sums_.size(); i < count; ++i) sums[i] = wholeSums[i];
    float* means = means_.data();
    for (int x = 0; x < width_; ++x, means += 4) {
      FourChannels mean{};
      for (int i = firstShare_[x]; i < firstShare_[x + 1]; ++i) {
        FourChannels sum;
        std::memcpy(&sum, &sums[std::size_t{4} * shares_[i].source], sizeof(sum));
        mean += shares_[i].weight * sum;
      }
      std::memcpy(means, &mean, sizeof(mean));
    }
    // The weights add up to one exactly, so no channel goes beyond 255.
    auto* __restrict channels = reinterpret_cast<std::uint8_t*>(&band.At(0, y));
    const float* __restrict rowMeans = means_.data();
    for (std::size_t i = 0, count = means_.size(); i < count; ++i) {
      channels[i] = static_cast<std::uint8_t>(static_cast<int>(rowMeans[i] + 0.5f));
    }
  }
  return 2 * unpacked;
}

std::uint32_t TextureFile::ReadLength() {
  std::uint32_t length = 0;
  for (int shift = 0; shift < 32; shift += 8) length |= (file_.get() & 0xFFu) << shift;
  return length;
}

}  // namespace nivalune
