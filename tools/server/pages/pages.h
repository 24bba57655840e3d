#pragma once

// The pages of the game's web server. A new one gets a file here and a line in GamePages.

#include <map>

#include "server/stand_in_server.h"

namespace nivalune {

std::map<std::string, Page> GamePages(const std::string& secretHashKey);

// Whether the post's "hash" is the digest of that field's value followed by the key.
bool HasValidHash(const ReceivedPost& post, std::string_view hashedField,
                  const std::string& secretHashKey);

Page EventLogPage(std::string secretHashKey);
Page HallOfFamePage(std::string secretHashKey);
Page NewsPage(std::string secretHashKey);

}  // namespace nivalune
