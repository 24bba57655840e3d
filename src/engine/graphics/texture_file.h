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
  // The level shrunk to that size, which is no larger: each texel is the mean of what it covers.
  TextureFile(const Texture& texture, int level, int width, int height);

  int nextRow() const { return nextRow_; }
  bool done() const { return nextRow_ == height_; }
  // Gives `band` its size too. Returns its work: the bytes unpacked for it, twice over if they
  // were shrunk as well. Throws std::runtime_error, naming the file.
  std::size_t ReadBand(Bitmap& band);

 private:
  // A source column, and the weight of its sum in one of our texels.
  struct Share {
    int source;
    float weight;
  };

  std::uint32_t ReadLength();
  std::size_t ReadSourceBand(Bitmap& band);
  std::size_t ShrinkBand(Bitmap& band);

  std::string path_;
  std::ifstream file_;
  int sourceWidth_;
  int sourceHeight_;
  int width_;
  int height_;
  int nextRow_ = 0;
  std::vector<char> packed_;
  // Only when shrinking: the shares of each of our columns, the band of source rows in use, and
  // the weighted sums down each source channel and the means across, for the row under way.
  std::vector<Share> shares_;
  std::vector<int> firstShare_;
  Bitmap source_;
  int sourceRowsRead_ = 0;
  std::vector<std::uint16_t> sums_;
  std::vector<float> floatSums_;
  std::vector<float> means_;
};

}  // namespace nivalune
