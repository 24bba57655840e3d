/*
 * Reads the optional settings file over the defaults that Settings starts with. Loading wraps
 * parsing, so every FatalError about the content leaves as a StartRefusal that names the file.
 */
#include "engine/storage/settings.h"

#include <utility>

#include "engine/platform/failure.h"
#include "engine/storage/file.h"
#include "engine/storage/json.h"

namespace nivalune {
namespace {

// A key that is not in this table is ignored without an error.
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

Settings ParseSettings(std::string_view text) {
  std::string error;
  const Json json = Json::Parse(text, &error);
  if (!json.IsObject()) throw FatalError(error.empty() ? "expected a JSON object" : error);

  Settings settings;
  for (const auto& [key, field] : kKeys) {
    const Json value = json[key];
    // An absent key keeps its default.
    if (value.IsNull()) continue;
    if (!value.IsText()) throw FatalError(std::string("\"") + key + "\" must be a text");
    settings.*field = value.Text();
  }
  if (settings.server.find("://") != std::string::npos &&
      !settings.server.starts_with("https://")) {
    throw FatalError("\"server\" must be an https:// address");
  }
  return settings;
}

Settings LoadSettings(const std::filesystem::path& dataFolder) {
  const auto path = dataFolder / "settings.json";
  std::error_code ignored;
  if (!std::filesystem::exists(path, ignored)) return {};
  try {
    const auto text = ReadFile(path);
    if (!text) throw FatalError("cannot be read");
    Settings settings = ParseSettings(*text);
    // An empty text must stay empty, or it would turn into the data folder itself. An absolute
    // path replaces the folder when joined.
    if (!settings.caFile.empty()) settings.caFile = (dataFolder / settings.caFile).string();
    return settings;
  } catch (const FatalError& error) {
    throw StartRefusal(path.string() + ": " + error.what());
  }
}

}  // namespace nivalune
