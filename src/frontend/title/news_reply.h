#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/run_time_state.h"

namespace nivalune {

inline constexpr std::string_view kNewsLinkUrl = "url";
inline constexpr std::string_view kNewsLinkScene = "scene";

// Both are empty for a story with no link that may be followed.
struct NewsLink {
  std::string type{};
  std::string target{};
};

// The first five stories of a reply of "/news.php", newest first. None means a refusal.
std::vector<NewsData> ParseNewsReply(std::string_view reply);

// Only a web address or "scene:NAME" is a link: the text comes from outside.
NewsLink FindNewsLink(std::string_view story);

}  // namespace nivalune
