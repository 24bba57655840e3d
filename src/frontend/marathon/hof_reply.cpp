/*
 * Turns the raw text of a reply into a list of runs or a rank. Both parsers look for marker words
 * first and check sizes and values afterwards, so text that fits no expected form ends as a notice
 * or as an answer without a rank.
 */
#include "frontend/marathon/hof_reply.h"

#include <charconv>

#include "engine/storage/json.h"
#include "engine/ui/text/utf8.h"
#include "frontend/reply_rows.h"

namespace nivalune {
namespace {

constexpr size_t kRankPrefixLength = 5;
// Far more than an honest server sends, and little enough to read and lay out within a frame.
constexpr size_t kMostPieces = 200;
constexpr size_t kLongestPiece = 1024;
constexpr size_t kLongestNotice = 160;

// Steps by whole UTF-8 characters, so the cut never falls inside one; a shorter text is returned
// entire.
std::string FirstCharacters(std::string_view text, size_t count) {
  size_t end = 0;
  for (; count > 0 && end < text.size(); --count) NextCharacter(text, end);
  return std::string(text.substr(0, end));
}

}  // namespace

HofList ParseHofList(std::string_view reply) {
  // This must precede the search for "error", which would match it too and show the raw code.
  if (reply == "error-nodata") {
    return {.notice = "No rankings yet - run a marathon and stake your claim to fame."};
  }
  if (reply.find("error") != reply.npos) return {.notice = FirstCharacters(reply, kLongestNotice)};

  HofList list;
  for (const std::string_view piece : SplitReplyRows(reply, kMostPieces)) {
    if (piece.size() > kLongestPiece) continue;
    const Json row = Json::Parse(piece);
    if (row["runtime"].Int() <= 0) continue;
    list.rows.push_back({row["runtime"].Int(), row["deaths"].Int(),
                         FirstCharacters(row["initials"].Text(), kInitialsLength),
                         row["girlid"].Int(), row["cid"].Int()});
    if (list.rows.size() == kHofListRows) break;
  }
  if (list.rows.empty()) list.notice = "The rankings could not be read. Try again later.";
  return list;
}

RankReply ParseRankReply(std::string_view reply) {
  if (reply.find("rank") == reply.npos) return {.canSubmit = reply.find("cansubmit") != reply.npos};
  // A server's page often ends in a line break.
  reply = reply.substr(0, reply.find_last_not_of(" \r\n") + 1);
  if (reply.size() <= kRankPrefixLength) return {};
  int rank = 0;
  const auto [end, error] = std::from_chars(reply.begin() + kRankPrefixLength, reply.end(), rank);
  // The whole remainder must be a number: with one character after "rank", 42 is accepted, but 42x
  // stops early and 0 is below the first rank.
  if (error != std::errc() || end != reply.end() || rank < 1) return {};
  return {.rank = rank};
}

}  // namespace nivalune
