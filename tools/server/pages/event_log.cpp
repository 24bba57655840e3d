#include "server/pages/pages.h"

namespace nivalune {

// The game never reads this reply; it is for whoever watches the server.
Page EventLogPage(std::string secretHashKey) {
  return [key = std::move(secretHashKey)](const ReceivedPost& post) {
    if (post.Field("task") != "logevent") return "error-task";
    return HasValidHash(post, "level", key) ? "ok" : "error-hash";
  };
}

}  // namespace nivalune
