#pragma once

#include <filesystem>
#include <map>
#include <string_view>

#include "engine/ui/text/text_style.h"
#include "engine/ui/text/typeface.h"

namespace nivalune {

// The game's font files, each opened when it is first needed.
class Fonts {
 public:
  explicit Fonts(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The face that draws `code`: the font's own, or the fall-back when it lacks the character.
  Typeface& FaceFor(Font font, bool bold, char32_t code);

 private:
  Typeface& Open(std::string_view file);

  std::filesystem::path folder_;
  std::map<std::string_view, Typeface> faces_;
};

}  // namespace nivalune
