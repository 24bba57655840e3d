#include "engine/storage/data_folder.h"

#include <fmt/core.h>

#include <cstdlib>
#include <random>
#include <stdexcept>

#include "engine/storage/file.h"

namespace nivalune {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr size_t kDeviceIdLength = 32;

fs::path FromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

fs::path DefaultDataFolder() {
  if (const auto data = FromEnvironment("XDG_DATA_HOME"); data.is_absolute()) {
    return data / "nivalune";
  }
  const auto home = FromEnvironment("HOME");
  if (home.empty()) throw std::runtime_error("HOME is not set; name a folder with --data-dir");
  return home / ".local/share/nivalune";
}

}  // namespace

fs::path OpenDataFolder(const fs::path& chosen) {
  const fs::path folder = chosen.empty() ? DefaultDataFolder() : chosen;
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    throw std::runtime_error(
        fmt::format("cannot use the data folder {}: {}", folder.string(), error.message()));
  }
  return folder;
}

std::string LoadDeviceId(const fs::path& dataFolder) {
  const fs::path path = dataFolder / "device-id";
  std::string id = ReadFile(path).value_or("");
  if (id.size() == kDeviceIdLength && id.find_first_not_of(kHexDigits) == id.npos) return id;

  // Not the game's generator: two players with the same seed are still two devices.
  std::random_device entropy;
  id.resize(kDeviceIdLength);
  for (char& digit : id) digit = kHexDigits[entropy() % kHexDigits.size()];
  if (const auto error = ReplaceFile(path, id)) {
    fmt::print(stderr, "nivalune: cannot write {}: {}\n", path.string(), error.message());
  }
  return id;
}

}  // namespace nivalune
