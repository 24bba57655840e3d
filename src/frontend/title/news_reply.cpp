/*
 * Turns the text of a news reply into stories, and picks the link out of a story's markup. Rows
 * that lack a positive id or a story text are skipped, so one bad row doesn't cost the others.
 */
#include "frontend/title/news_reply.h"

#include "engine/storage/json.h"
#include "frontend/reply_rows.h"

namespace nivalune {

namespace {

constexpr std::string_view kLinkOpening = "<a href=\"";
constexpr std::string_view kScenePrefix = "scene:";
constexpr int kMostPieces = 100;

}  // namespace

std::vector<NewsData> ParseNewsReply(std::string_view reply) {
  std::vector<NewsData> stories;
  if (reply.find("error") != reply.npos) return stories;
  for (const std::string_view piece : SplitReplyRows(reply, kMostPieces)) {
    const Json json = Json::Parse(piece);
    if (json["newsid"].Int() > 0 && json["story"].IsText()) {
      stories.push_back({json["newsid"].Int(), json["title"].Text(), json["story"].Text(),
                         json["newsdate"].Text()});
    }
    // Counts accepted stories, not pieces: skipped rows use up none of the slots, though
    // kMostPieces still bounds the work.
    if (stories.size() == AppState::kNewsSlots) break;
  }
  return stories;
}

NewsLink FindNewsLink(std::string_view story) {
  const size_t opening = story.find(kLinkOpening);
  if (opening == story.npos) return {};
  // For a story holding <a href="scene:Shop">, what is left begins at scene:Shop, and the result
  // is type "scene" with target "Shop". Web addresses keep their prefix.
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
