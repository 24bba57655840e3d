#pragma once

#include <cstdint>

namespace nivalune {

enum class Font : uint8_t {
  kHeavy,  // labels and headings
  kBody,   // running text
  kCode,   // fixed width, for tables and terminals
};

// Where a text sits in its rectangle, or where a widget hangs on its parent.
enum class Align : uint8_t {
  kBottomLeft,
  kBottom,
  kBottomRight,
  kLeft,
  kCenter,
  kRight,
  kTopLeft,
  kTop,
  kTopRight,
};

// 0 at the left or bottom, 1 at the right or top.
constexpr float HorizontalShare(Align align) { return static_cast<int>(align) % 3 * 0.5f; }
constexpr float VerticalShare(Align align) { return static_cast<int>(align) / 3 * 0.5f; }

// Everything that decides where the characters of a text go.
struct TextStyle {
  Font font = Font::kHeavy;
  float size = 30;
  Align align = Align::kCenter;
  bool wrap = true;
  float lineSpacing = 1;
  // Above 0, a text too large for its rectangle shrinks, but not below this size.
  float minSize = 0;
  // What does not fit even then is cut short, and ends in an ellipsis.
  bool ellipsis = false;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace nivalune
