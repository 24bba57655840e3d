#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

namespace nivalune {

// The coverage of one glyph, rows from the top; `left` and `top` are measured from the pen, y up.
struct GlyphBitmap {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> coverage;
};

// One font file. Lengths are shares of the font size, so a layout suits every scale.
class Typeface {
 public:
  // Throws when the file cannot be read.
  explicit Typeface(const std::filesystem::path& file);
  ~Typeface();

  bool Has(char32_t code) const;
  // How far the pen moves for `code` when `next` follows it (0 for nothing), kerning included.
  float Advance(char32_t code, char32_t next);
  // The glyph at `size` pixels, grown all round by `outline` pixels.
  GlyphBitmap Render(char32_t code, int size, float outline, bool italic);

 private:
  struct Handles;
  std::unique_ptr<Handles> handles_;
  std::unordered_map<uint64_t, float> advances_;
};

}  // namespace nivalune
