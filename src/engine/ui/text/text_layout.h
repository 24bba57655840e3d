#pragma once

#include <span>
#include <vector>

#include "engine/math/vec2.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/text_style.h"

namespace nivalune {

class Fonts;
class Typeface;

struct PlacedCharacter {
  StyledCharacter character;
  Typeface* face = nullptr;  // null for white space
  float size = 0;
  Vec2 pen;  // on the baseline, from the bottom left of the box
};

// Where every character of a text stands, and the room that they take together.
struct TextLayout {
  std::vector<PlacedCharacter> characters;
  Vec2 size;
  int lineCount = 0;
};

// Breaks the text into lines and aligns them in a box of the given size. A box of no width does not
// wrap, and shrinking heeds only the sides of the box that have a length.
TextLayout LayOutText(std::span<const StyledCharacter> text, const TextStyle& style, Vec2 box,
                      Fonts& fonts);

}  // namespace nivalune
