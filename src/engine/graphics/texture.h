#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/graphics/bitmap.h"

namespace nivalune {

// Where pixels come from: a file that is read only when drawn, or a bitmap that may be written to
// at any time, such as a glyph atlas. It holds nothing of the graphics card's.
class Texture {
 public:
  // A file has three levels: whole, `reduction` times smaller, and half of that.
  static constexpr int kLevels = 3;

  // A graphics card keeps reduced copies of a `shrinkable` one, for a third more memory.
  Texture(std::string path, int width, int height, float reduction, bool shrinkable);
  explicit Texture(Bitmap bitmap);
  // White wherever it shows, so it holds only the coverage: a byte a texel.
  explicit Texture(Coverage coverage);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Copies `patch` into a bitmap texture of its kind, its top left corner at (x, y). It must fit.
  void Write(int x, int y, const Bitmap& patch);
  void Write(int x, int y, const Coverage& patch);
  // Fills `band`, as wide as the texture, with its rows from `firstRow` on, premultiplied as a
  // RenderDevice takes them.
  void ReadRows(int firstRow, Bitmap& band) const;

  float Reduction(int level) const { return level == 0 ? 1 : level * reduction_; }
  int width(int level = 0) const;
  int height(int level = 0) const;
  bool shrinkable() const { return shrinkable_; }
  const std::string& path() const { return path_; }  // Empty for a bitmap texture.

  std::uint64_t id() const { return id_; }  // Never reused, unlike an address.
  int revision() const { return revision_; }
  // The runs of rows written since that revision, each as its first row and the one after its
  // last. Glyphs go onto shelves far apart, and the rows between them need not be sent again.
  std::vector<std::pair<int, int>> RowsChangedSince(int revision) const;

 private:
  explicit Texture(std::variant<Bitmap, Coverage> texels);
  template <typename Texels>
  void Paste(int x, int y, const Texels& patch);

  std::uint64_t id_;
  std::string path_;
  int width_;
  int height_;
  float reduction_ = 1;
  bool shrinkable_ = false;
  std::variant<Bitmap, Coverage> texels_;
  int revision_ = 0;
  std::vector<int> rowRevisions_;
};

}  // namespace nivalune
