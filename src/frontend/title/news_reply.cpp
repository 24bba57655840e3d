#include "frontend/title/news_reply.h"

#include "engine/storage/json.h"

namespace nivalune {

namespace {

constexpr std::string_view kSeparator = "NEWROW";
constexpr std::string_view kLinkOpening = "<a href=\"";
constexpr std::string_view kScenePrefix = "scene:";
// So that a reply of countless broken pieces cannot hold up a frame.
constexpr int kMostPieces = 100;

}  // namespace

std::vector<NewsData> ParseNewsReply(std::string_view reply) {
  std::vector<NewsData> stories;
  if (reply.find("error") != reply.npos) return stories;
  for (int piece = 0; piece < kMostPieces && stories.size() < AppState::kNewsSlots; ++piece) {
    const size_t end = reply.find(kSeparator);
    const Json json = Json::Parse(reply.substr(0, end));
    if (json["newsid"].Int() > 0 && json["story"].IsText()) {
      stories.push_back({json["newsid"].Int(), json["title"].Text(), json["story"].Text(),
                         json["newsdate"].Text()});
    }
    if (end == reply.npos) break;
    reply.remove_prefix(end + kSeparator.size());
  }
  return stories;
}

NewsLink FindNewsLink(std::string_view story) {
  const size_t opening = story.find(kLinkOpening);
  if (opening == story.npos) return {};
  story.remove_prefix(opening + kLinkOpening.size());
  const size_t end = story.find("\">");
  if (end == story.npos) return {};
  const std::string target(story.substr(0, end));
  if (target.starts_with(kScenePrefix)) {
    return {std::string(kNewsLinkScene), target.substr(kScenePrefix.size())};
  }
  if (target.starts_with("http://") || target.starts_with("https://")) {
    return {std::string(kNewsLinkUrl), target};
  }
  return {};
}

}  // namespace nivalune
