#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "engine/graphics/texture.h"

namespace nivalune {

// Reads one level of a baked texture from the top, a band of rows at a time. See docs/art.md.
class TextureFile {
 public:
  static constexpr int kBandRows = 64;

  TextureFile(const Texture& texture, int level);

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
