#include "engine/storage/settings.h"

#include <utility>

#include "engine/platform/failure.h"
#include "engine/storage/file.h"
#include "engine/storage/json.h"

namespace nivalune {
namespace {

constexpr std::pair<const char*, std::string Settings::*> kKeys[] = {
    {"server", &Settings::server},
    {"caFile", &Settings::caFile},
    {"secretHashKey", &Settings::secretHashKey},
    {"website", &Settings::website},
    {"storePage", &Settings::storePage},
    {"videoLink", &Settings::videoLink},
    {"adUnitId", &Settings::adUnitId},
};

}  // namespace

Settings LoadSettings(const std::filesystem::path& dataFolder) {
  const auto path = dataFolder / "settings.json";
  const auto malformed = [&](const std::string& why) {
    return FatalError(path.string() + ": " + why);
  };

  Settings settings;
  std::error_code ignored;
  if (!std::filesystem::exists(path, ignored)) return settings;
  const auto text = ReadFile(path);
  if (!text) throw malformed("cannot be read");
  std::string error;
  const Json json = Json::Parse(*text, &error);
  if (!json.IsObject()) throw malformed(error.empty() ? "expected a JSON object" : error);

  for (const auto& [key, field] : kKeys) {
    const Json value = json[key];
    if (value.IsNull()) continue;
    if (!value.IsText()) throw malformed(std::string("\"") + key + "\" must be a text");
    settings.*field = value.Text();
  }
  if (settings.server.find("://") != std::string::npos &&
      !settings.server.starts_with("https://")) {
    throw malformed("\"server\" must be an https:// address");
  }
  if (!settings.caFile.empty()) settings.caFile = (dataFolder / settings.caFile).string();
  return settings;
}

}  // namespace nivalune
