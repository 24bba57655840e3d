#include "engine/graphics/texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>

namespace nivalune {
namespace {

std::uint64_t NextId() {
  static std::atomic<std::uint64_t> last = 0;
  return ++last;
}

}  // namespace

Texture::Texture(std::string path, int width, int height, float reduction, bool shrinkable)
    : id_(NextId()),
      path_(std::move(path)),
      width_(width),
      height_(height),
      reduction_(reduction),
      shrinkable_(shrinkable) {}

Texture::Texture(Bitmap bitmap)
    : id_(NextId()),
      width_(bitmap.width),
      height_(bitmap.height),
      bitmap_(std::move(bitmap)),
      rowRevisions_(height_) {}

int Texture::width(int level) const { return std::ceil(width_ / Reduction(level)); }
int Texture::height(int level) const { return std::ceil(height_ / Reduction(level)); }

void Texture::Write(int x, int y, const Bitmap& patch) {
  if (x < 0 || y < 0 || x + patch.width > bitmap_.width || y + patch.height > bitmap_.height) {
    throw std::out_of_range("the patch does not fit the texture");
  }
  if (patch.pixels.empty()) return;
  ++revision_;
  for (int row = 0; row < patch.height; ++row) {
    std::copy_n(&patch.At(0, row), patch.width, &bitmap_.At(x, y + row));
    rowRevisions_[y + row] = revision_;
  }
}

std::pair<int, int> Texture::RowsChangedSince(int revision) const {
  int first = 0;
  int end = static_cast<int>(rowRevisions_.size());
  while (first < end && rowRevisions_[first] <= revision) ++first;
  while (first < end && rowRevisions_[end - 1] <= revision) --end;
  return {first, end};
}

}  // namespace nivalune
