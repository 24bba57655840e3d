#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace nivalune {

enum class Platform { kLinux, kWindows, kMac, kAndroid, kIphone };

constexpr bool IsPhone(Platform platform) {
  return platform == Platform::kAndroid || platform == Platform::kIphone;
}

struct ScreenSize {
  int width = 720;
  int height = 1280;
};

// How one game is run.
struct Options {
  // Empty means the user's own data folder.
  std::string dataDir;
  // Empty means the baked assets that came with the program.
  std::string assetsDir;
  Platform platform = Platform::kLinux;
  // None means full screen, or 720x1280 when headless.
  std::optional<ScreenSize> size;
  std::optional<uint64_t> seed;
  // No window and no sound device, and a wall clock that follows simulated time.
  bool headless = true;
  // A headless game mixes its sound into memory, for tests to listen to.
  bool mixSound = false;
  // Off for tools that play a level many thousand times.
  bool writeSaves = true;
};

struct CommandLine {
  Options options;
  std::vector<std::string> operands;
};

// Throws FatalError on an unknown or malformed option.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The same options with the folders that were left empty filled in.
Options WithDefaultFolders(Options options);

// The folder that holds the running program.
std::string ProgramFolder();

}  // namespace nivalune
