/*
 * Prepares the folder for the game's private data and keeps a random identifier in it. A folder
 * that cannot be made ends in an exception, whereas an identifier that cannot be saved only brings
 * a warning.
 */
#include "engine/storage/data_folder.h"

#include <fmt/core.h>

#include <random>

#include "engine/platform/failure.h"
#include "engine/storage/file.h"

namespace nivalune {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr size_t kDeviceIdLength = 32;

}  // namespace

fs::path OpenDataFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    throw StartRefusal(
        fmt::format("cannot use the data folder {}: {}", folder.string(), error.message()));
  }
  return folder;
}

std::string LoadDeviceId(const fs::path& dataFolder) {
  const fs::path path = dataFolder / "device-id";
  std::string id = ReadFile(path).value_or("");
  // Anything but exactly 32 lowercase digits counts as no id, even the right digits with a newline
  // after them, and is replaced.
  if (id.size() == kDeviceIdLength && id.find_first_not_of(kHexDigits) == id.npos) return id;

  // Not the game's generator: two players with the same seed are still two devices.
  std::random_device entropy;
  id.resize(kDeviceIdLength);
  for (char& digit : id) digit = kHexDigits[entropy() % kHexDigits.size()];
  if (const auto error = ReplaceFile(path, id)) {
    Warn(fmt::format("cannot write {}: {}", path.string(), error.message()));
  }
  return id;
}

}  // namespace nivalune
