#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace nivalune {

// One character of a text with what its enclosing tags ask for.
struct StyledCharacter {
  char32_t code = 0;
  std::optional<Color> color;
  std::optional<float> size;
  bool bold = false;
  bool italic = false;
};

// Understands <b>, <i>, <size=24> and <color=#rrggbb[aa]>, values with or without quotes. A tag
// left open holds to the end; anything else in angle brackets is ordinary text.
std::vector<StyledCharacter> ParseRichText(std::string_view markup);

// The text as it reads, without its tags.
std::string StripTags(std::string_view markup);

}  // namespace nivalune
