/*
 * Turns the program's arguments into Options and a list of operands, and fills in folders nobody
 * named. ParseCommandLine looks up each dashed argument in a table whose rows pair a name with a
 * reader, and the reader checks the value and stores it. A name or value that is refused ends the
 * parse with FatalError. WithDefaultFolders is a separate step, so until it runs an empty folder
 * still means that none was chosen.
 */
#include "engine/platform/options.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <utility>

#include "engine/platform/failure.h"

namespace nivalune {
namespace {

constexpr int kSmallestSide = 16;
constexpr int kLargestSide = 8192;

constexpr std::pair<std::string_view, Platform> kPlatforms[] = {
    {"linux", Platform::kLinux},     {"windows", Platform::kWindows}, {"mac", Platform::kMac},
    {"android", Platform::kAndroid}, {"iphone", Platform::kIphone},
};

template <class Number>
bool ReadWhole(std::string_view text, Number& number) {
  // Stopping early counts as failure, so "12px" is refused, as is a number too large for its type.
  // from_chars skips no leading space and takes no plus sign.
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc{} && end == text.end();
}

// An empty value is refused because WithDefaultFolders would take it for no choice at all.
bool ReadDataDir(std::string_view value, Options& options) {
  options.dataDir = value;
  return !value.empty();
}

bool ReadPlatform(std::string_view value, Options& options) {
  for (const auto& [name, platform] : kPlatforms) {
    if (name != value) continue;
    options.platform = platform;
    return true;
  }
  return false;
}

bool ReadSize(std::string_view value, Options& options) {
  const auto side = [](std::string_view text, int& pixels) {
    return ReadWhole(text, pixels) && pixels >= kSmallestSide && pixels <= kLargestSide;
  };
  // "720x1280" splits at index 3 into "720" and "1280". With a second x, as in "720x1280x2", the
  // right half is not a whole number and fails.
  const size_t cross = value.find('x');
  ScreenSize& size = options.size.emplace();
  return cross != value.npos && side(value.substr(0, cross), size.width) &&
         side(value.substr(cross + 1), size.height);
}

bool ReadSeed(std::string_view value, Options& options) {
  return ReadWhole(value, options.seed.emplace());
}

struct KnownOption {
  std::string_view name;
  std::string_view takes;
  bool (*read)(std::string_view value, Options& options);
};

constexpr KnownOption kKnownOptions[] = {
    {"--data-dir", "a folder", ReadDataDir},
    {"--platform", "linux, windows, mac, android or iphone", ReadPlatform},
    {"--size", "WIDTHxHEIGHT in pixels", ReadSize},
    {"--seed", "a whole number", ReadSeed},
};

const KnownOption& FindOption(std::string_view name) {
  for (const KnownOption& option : kKnownOptions) {
    if (option.name == name) return option;
  }
  throw FatalError(fmt::format(
      "unknown option {}; there are --data-dir, --platform, --size and --seed", ShortQuote(name)));
}

// A variable that is set but empty counts as unset, or the path would start at the root.
std::string UserDataFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
    return fmt::format("{}/nivalune", data);
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return fmt::format("{}/.local/share/nivalune", home);
  }
  throw StartRefusal("there is no home folder to save in; give --data-dir");
}

std::string ShippedAssetsFolder() {
  const std::string built = ProgramFolder() + "/assets";
  const std::string installed = ProgramFolder() + "/../share/nivalune";
  return !std::filesystem::exists(built) && std::filesystem::exists(installed) ? installed : built;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (size_t i = 0; i < arguments.size(); ++i) {
    // An empty argument or a lone "-" is an operand, while "-5" is looked up as an option.
    if (arguments[i].size() < 2 || arguments[i][0] != '-') {
      line.operands.push_back(arguments[i]);
      continue;
    }
    const KnownOption& option = FindOption(arguments[i]);
    // Steps on to the value, which is taken even if it starts with a dash. The bounds test must
    // come first: with "--seed" as the last argument there is nothing to read.
    if (++i == arguments.size() || !option.read(arguments[i], line.options)) {
      throw FatalError(fmt::format("{} takes {}", option.name, option.takes));
    }
  }
  return line;
}

Options WithDefaultFolders(Options options) {
  if (options.dataDir.empty()) options.dataDir = UserDataFolder();
  if (options.assetsDir.empty()) options.assetsDir = ShippedAssetsFolder();
  return options;
}

std::string ProgramFolder() {
  // Linux keeps a link to the running program here; read_symlink throws if it cannot be read.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace nivalune
