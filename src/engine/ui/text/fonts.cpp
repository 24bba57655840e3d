/*
 * Chooses a typeface for a character and opens font files on demand, keeping them by name. The
 * map's keys are views, so a name given to Open must outlive the map, as the constants here do.
 */
#include "engine/ui/text/fonts.h"

namespace nivalune {
namespace {

// By font, then plain and bold. cmake/assets.cmake copies these files.
constexpr std::string_view kFiles[][2] = {
    {"Mplus2-Black.otf", "Mplus2-Black.otf"},
    {"Mplus2-SemiBold.otf", "Mplus2-Black.otf"},
    {"Mplus1Code-Medium.otf", "Mplus1Code-Bold.otf"},
};
constexpr std::string_view kFallback = "DejaVuSans-Bold.ttf";

}  // namespace

Typeface& Fonts::FaceFor(Font font, bool bold, char32_t code) {
  Typeface& face = Open(kFiles[static_cast<int>(font)][bold]);
  // The fall-back is not asked whether it has the character.
  return face.Has(code) ? face : Open(kFallback);
}

Typeface& Fonts::Open(std::string_view file) {
  const auto found = faces_.find(file);
  if (found != faces_.end()) return found->second;
  return faces_.try_emplace(file, folder_ / file).first->second;
}

}  // namespace nivalune
