#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/ui/text/fonts.h"

namespace nivalune {
namespace {

// As shares of the font size. The baseline puts capitals in the middle of their line.
constexpr float kLineHeight = 1.25f;
constexpr float kBaseline = 0.98f;
constexpr float kShrinkStep = 0.96f;
// So that a box made exactly as wide as its measured text does not wrap it.
constexpr float kSlack = 0.01f;

struct Line {
  size_t begin = 0;
  size_t end = 0;
  float width = 0;
  float fontSize = 0;
};

bool IsBlank(char32_t code) { return code <= ' '; }

// Sets a text's lines at any scale of its sizes.
class LineSetter {
 public:
  LineSetter(std::span<const StyledCharacter> text, const TextStyle& style, Fonts& fonts)
      : style_(style) {
    for (const StyledCharacter& character : text) {
      Typeface& face = fonts.FaceFor(style.font, character.bold, std::max(character.code, U' '));
      characters_.push_back({character, &face, character.size.value_or(style.size), {}});
    }
    for (size_t i = 0; i < text.size(); ++i) advances_.push_back(Advance(i));
  }

  // Returns the size of the block of lines.
  Vec2 Break(float width, float scale) {
    scale_ = scale;
    lines_.clear();
    Vec2 size;
    if (characters_.empty()) return size;
    for (size_t begin = 0; begin <= characters_.size();) {
      const Line& line = lines_.emplace_back(NextLine(begin, width / scale + kSlack));
      size.x = std::max(size.x, line.width * scale);
      size.y += Height(line);
    }
    return size;
  }

  TextLayout Place(Vec2 size, Vec2 box) && {
    float top = size.y + (box.y - size.y) * VerticalShare(style_.align);
    for (const Line& line : lines_) {
      top -= Height(line);
      Vec2 pen{(box.x - line.width * scale_) * HorizontalShare(style_.align),
               top + (kLineHeight - kBaseline) * line.fontSize * scale_};
      for (size_t i = line.begin; i < line.end; ++i) {
        characters_[i].pen = pen;
        pen.x += advances_[i] * scale_;
      }
    }
    for (PlacedCharacter& placed : characters_) {
      placed.size *= scale_;
      if (IsBlank(placed.character.code)) placed.face = nullptr;
    }
    return {std::move(characters_), size, static_cast<int>(lines_.size())};
  }

 private:
  float Advance(size_t i) const {
    const PlacedCharacter& placed = characters_[i];
    const char32_t code = placed.character.code == '\t' ? U' ' : placed.character.code;
    if (code < ' ') return 0;
    const bool kerned = i + 1 < characters_.size() && characters_[i + 1].face == placed.face;
    return placed.size * placed.face->Advance(code, kerned ? characters_[i + 1].character.code : 0);
  }

  // Spacing goes between lines, so that one line is as high at any spacing.
  float Height(const Line& line) const {
    return line.fontSize * scale_ * kLineHeight * (line.begin == 0 ? 1 : style_.lineSpacing);
  }

  // The line that starts at `begin`, which moves on to the next (past the end after the last).
  Line NextLine(size_t& begin, float width) const {
    Line line{begin, begin, 0, 0};
    Line atLastBreak = line;
    for (float pen = 0; line.end < characters_.size() && CodeAt(line.end) != '\n';) {
      const char32_t code = CodeAt(line.end);
      pen += advances_[line.end];
      if (!IsBlank(code)) {
        if (pen > width && line.width > 0) {
          // A word longer than the line is cut where it overflows.
          if (atLastBreak.width > 0) line = atLastBreak;
          begin = line.end;
          return line;
        }
        line.width = pen;
      }
      line.fontSize = std::max(line.fontSize, characters_[line.end].size);
      ++line.end;
      const bool hyphen = code == '-' && line.end > 1 && !IsBlank(CodeAt(line.end - 2));
      if (IsBlank(code) || hyphen) atLastBreak = line;
    }
    if (line.begin == line.end) {
      line.fontSize = line.end < characters_.size() ? characters_[line.end].size : style_.size;
    }
    begin = line.end + 1;
    return line;
  }

  char32_t CodeAt(size_t i) const { return characters_[i].character.code; }

  const TextStyle& style_;
  std::vector<PlacedCharacter> characters_;
  std::vector<float> advances_;
  std::vector<Line> lines_;
  float scale_ = 1;
};

}  // namespace

TextLayout LayOutText(std::span<const StyledCharacter> text, const TextStyle& style, Vec2 box,
                      Fonts& fonts) {
  const float width = style.wrap && box.x > 0 ? box.x : std::numeric_limits<float>::infinity();
  const float smallest = style.minSize > 0 ? style.minSize / style.size : 1;
  const auto overflows = [box](Vec2 size) {
    return (box.x > 0 && size.x > box.x + kSlack) || (box.y > 0 && size.y > box.y + kSlack);
  };

  LineSetter setter(text, style, fonts);
  Vec2 size = setter.Break(width, 1);
  for (float scale = 1; scale > smallest && overflows(size);) {
    scale = std::max(scale * kShrinkStep, smallest);
    size = setter.Break(width, scale);
  }
  return std::move(setter).Place(size, box);
}

}  // namespace nivalune
