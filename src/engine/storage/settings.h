#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace nivalune {

// What settings.json in the data folder may set. An empty text is "not set".
struct Settings {
  std::string server;  // "https://host:port"; without one the game is offline.
  std::string caFile;  // Trusted in place of the system's authorities; relative to the data folder.
  std::string secretHashKey = "nivalune";
  std::string website;
  std::string storePage;
  std::string videoLink;
  std::string adUnitId;
};

// Both throw FatalError, in one line, when it is malformed. With no file, the defaults hold.
Settings ParseSettings(std::string_view text);
Settings LoadSettings(const std::filesystem::path& dataFolder);

}  // namespace nivalune
