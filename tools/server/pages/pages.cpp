/*
 * Maps each request path to the page that answers it, and gives those pages their shared hash
 * check.
 */
#include "server/pages/pages.h"

#include "engine/net/md5.h"

namespace nivalune {

std::map<std::string, Page> GamePages(const std::string& secretHashKey) {
  return {
      {"/hof.php", HallOfFamePage(secretHashKey)},
      {"/logdatawqm.php", EventLogPage(secretHashKey)},
      {"/news.php", NewsPage(secretHashKey)},
  };
}

bool HasValidHash(const ReceivedPost& post, std::string_view hashedField,
                  const std::string& secretHashKey) {
  // A missing field counts as empty, so the digest is then that of the key alone.
  return post.Field("hash") == Md5Hex(post.Field(hashedField) + secretHashKey);
}

}  // namespace nivalune
