#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "engine/graphics/bitmap.h"

namespace nivalune {

// Reads one level of a baked texture from the top, a band of rows at a time. Level 0 is the whole
// texture and each further one half the last. docs/art.md has the format.
class TextureFile {
 public:
  static constexpr int kLevels = 3;
  static constexpr int kBandRows = 64;

  static int SideAt(int level, int side) { return (side + (1 << level) - 1) >> level; }

  // `width` and `height` are those of level 0.
  TextureFile(const std::string& path, int width, int height, int level);

  int nextRow() const { return nextRow_; }
  bool done() const { return nextRow_ == height_; }
  // Gives `band` its size too. Throws std::runtime_error, naming the file.
  void ReadBand(Bitmap& band);

 private:
  std::uint32_t ReadLength();

  std::string path_;
  std::ifstream file_;
  int width_;
  int height_;
  int nextRow_ = 0;
  std::vector<char> packed_;
};

}  // namespace nivalune
