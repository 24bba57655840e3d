#pragma once

#include <string>

namespace nivalune {

// Turn the inline tags of conversation files into those of rich text.
std::string ReplaceTags(std::string text, int totalGirlsFound);
std::string HighlightFriendName(std::string text);

inline std::string Italic(const std::string& text) { return "<i>" + text + "</i>"; }

}  // namespace nivalune
