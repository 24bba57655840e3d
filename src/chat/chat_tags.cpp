/*
 * Rewrites the inline tags of chat text as rich text by plain string replacement, one tag name at
 * a time, covering the empty, opening and closing forms of each.
 */
#include "chat/chat_tags.h"

#include <fmt/core.h>

#include "core/tables/colors.h"
#include "core/tables/ids.h"

namespace nivalune {
namespace {

constexpr std::string_view kGain = "<color=\"#39CF2B\"><b>";
constexpr std::string_view kLoss = "<color=\"#FF7F7F\"><b>";
constexpr std::string_view kEnd = "</b></color>";

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // Stepping over the inserted text keeps it from being searched again, which would never end if
  // it held the tag itself. The tag must not be empty.
  for (size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
}

void ReplacePair(std::string& text, std::string_view tag, std::string_view opening,
                 std::string_view closing) {
  // The reader writes a pair with nothing in it as one tag.
  ReplaceAll(text, fmt::format("<{}/>", tag), fmt::format("{}{}", opening, closing));
  ReplaceAll(text, fmt::format("<{}>", tag), opening);
  ReplaceAll(text, fmt::format("</{}>", tag), closing);
}

}  // namespace

std::string ReplaceTags(std::string text, int totalGirlsFound) {
  ReplacePair(text, "goldGet", kGain, kEnd);
  ReplacePair(text, "itemGet", kGain, kEnd);
  ReplacePair(text, "itemLose", kLoss, kEnd);
  // The number rides in the opening part, so an empty nGirls tag with 12 girls found becomes a
  // bold green 12.
  ReplacePair(text, "nGirls", fmt::format("{}{}", kGain, totalGirlsFound), kEnd);
  // Drops the tags and keeps the words between them.
  ReplacePair(text, "shopLink", "", "");
  ReplacePair(text, "bold", "<b>", "</b>");
  return text;
}

std::string HighlightFriendName(std::string text) {
  ReplacePair(text, "friendName", fmt::format("<color=\"#{}\">", kRoleColorsHex[kRoleJK]),
              "</color>");
  return text;
}

}  // namespace nivalune
