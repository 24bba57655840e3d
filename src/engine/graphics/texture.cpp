/*
 * Holds either a file's path and measurements or the texels themselves, as colours or as coverage.
 * Each write that changes texels raises the revision and stamps it on the rows it touched, so
 * whoever remembers the revision last copied can ask RowsChangedSince for the rest and fetch them
 * with ReadRows.
 */
#include "engine/graphics/texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>

namespace nivalune {
namespace {

std::uint64_t NextId() {
  // Ids start at 1, and the atomic keeps them unique across threads.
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

Texture::Texture(Bitmap bitmap) : Texture(std::variant<Bitmap, Coverage>(std::move(bitmap))) {}

Texture::Texture(Coverage coverage)
    : Texture(std::variant<Bitmap, Coverage>(std::move(coverage))) {}

// Members are initialised in the order they are declared, so both sizes are read before the texels
// are moved away. texels_ must stay below them in the class.
Texture::Texture(std::variant<Bitmap, Coverage> texels)
    : id_(NextId()),
      width_(std::visit([](const auto& kind) { return kind.width; }, texels)),
      height_(std::visit([](const auto& kind) { return kind.height; }, texels)),
      texels_(std::move(texels)),
      rowRevisions_(height_) {}

// Rounded up, so a part texel at the edge still counts: 101 wide with a reduction of 2 gives 51 at
// level 1 and 26 at level 2.
int Texture::width(int level) const { return std::ceil(width_ / Reduction(level)); }
int Texture::height(int level) const { return std::ceil(height_ / Reduction(level)); }

void Texture::Write(int x, int y, const Bitmap& patch) { Paste(x, y, patch); }

void Texture::Write(int x, int y, const Coverage& patch) { Paste(x, y, patch); }

template <typename Texels>
void Texture::Paste(int x, int y, const Texels& patch) {
  auto* texels = std::get_if<Texels>(&texels_);
  if (!texels) throw std::invalid_argument("the patch is not of the texture's kind");
  // Checked before anything is copied, so a refused patch leaves the texture and its revision
  // untouched.
  if (x < 0 || y < 0 || x + patch.width > texels->width || y + patch.height > texels->height) {
    throw std::out_of_range("the patch does not fit the texture");
  }
  if (patch.pixels.empty()) return;
  ++revision_;
  for (int row = 0; row < patch.height; ++row) {
    std::copy_n(&patch.At(0, row), patch.width, &texels->At(x, y + row));
    rowRevisions_[y + row] = revision_;
  }
}

void Texture::ReadRows(int firstRow, Bitmap& band) const {
  std::visit(
      [&](const auto& texels) {
        // Rows follow one another without gaps, so a band of the same width is one straight run.
        // It must end within the texture.
        const auto* from = &texels.At(0, firstRow);
        std::transform(from, from + band.pixels.size(), band.pixels.begin(),
                       [](auto texel) { return Premultiplied(texel); });
      },
      texels_);
}

std::vector<std::pair<int, int>> Texture::RowsChangedSince(int revision) const {
  std::vector<std::pair<int, int>> runs;
  const int rows = static_cast<int>(rowRevisions_.size());
  for (int row = 0; row < rows; ++row) {
    if (rowRevisions_[row] <= revision) continue;
    // A row that does not continue the last run opens a new one: rows 2, 3 and 7 give (2, 4) and
    // (7, 8).
    if (runs.empty() || runs.back().second != row) runs.emplace_back(row, row);
    runs.back().second = row + 1;
  }
  return runs;
}

}  // namespace nivalune
