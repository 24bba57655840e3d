/*
 * Answers getnews with a fixed list of stories, the newest first, once the post's hash checks out.
 */
#include "server/pages/pages.h"

namespace nivalune {
namespace {

// Adjacent literals join into one reply of three JSON objects with NEWROW between them. The raw
// strings keep \n and \" as JSON's own escapes.
constexpr const char* kStories =
    R"({"newsid":3,"newsdate":"26 December","title":"Meet the cast","story":"Ninety-nine )"
    R"(friends are waiting behind their doors.\n\n<a href=\"scene:Credits\">See who they are</a>"})"
    "NEWROW"
    R"({"newsid":2,"newsdate":"19 December","title":"Look up!","story":"When the moon glows, )"
    R"(tap him. Vada has a dream and a present for you every night."})"
    "NEWROW"
    R"({"newsid":1,"newsdate":"12 December","title":"Welcome to Nivalune","story":"Run, jump, )"
    R"(and leave nobody behind.\n\n<a href=\"https://example.org/nivalune\">Read more</a>"})";

}  // namespace

Page NewsPage(std::string secretHashKey) {
  return [key = std::move(secretHashKey)](const ReceivedPost& post) {
    if (post.Field("task") != "getnews") return "error-task";
    return HasValidHash(post, "readNewsID", key) ? kStories : "error-hash";
  };
}

}  // namespace nivalune
