/*
 * Draws one level into a PNG from the command line: Run reads the words, surveys the level by
 * playing it and then draws it, while main turns exceptions into a warning and exit code 1.
 */
#include <fmt/format.h>

#include "engine/platform/failure.h"
#include "engine/storage/file.h"
#include "levelshot/level_picture.h"
#include "support/temp_folder.h"

namespace nivalune {
namespace {

constexpr char kUsage[] = "usage: levelshot LEVEL FILE.png [--replay FILE] [--from X] [--to X]";

void Run(const std::vector<std::string>& words) {
  // Options come in pairs after the level and the file, so an even count ensures that words[i + 1]
  // exists below.
  if (words.size() < 2 || words.size() % 2 != 0) throw FatalError(kUsage);
  PictureRequest request{std::stoi(words[0])};
  // Level 7 looks for 007.txt. Without such a file the survey merely opens the level, whereas a
  // replay asked for by name must be readable.
  std::optional<std::string> replay =
      ReadFile(fmt::format("{}/test-data/replays/{:03}.txt", ProgramFolder(), request.level));
  for (size_t i = 2; i < words.size(); i += 2) {
    const std::string& value = words[i + 1];
    if (words[i] == "--replay") {
      replay = ReadFile(value);
      if (!replay) throw FatalError("cannot read " + value);
    } else if (words[i] == "--from") {
      request.from = std::stof(value);
    } else if (words[i] == "--to") {
      request.to = std::stof(value);
    } else {
      throw FatalError(kUsage);
    }
  }

  const TempFolder data;
  const Options options{.dataDir = data.Path(), .seed = 1};
  const Survey survey = SurveyLevel(options, request.level, replay);
  // The paths up to the failure are kept, so the picture is still worth drawing.
  if (!survey.failure.empty()) Warn("the replay stopped short: " + survey.failure);
  DrawLevel(options, request, survey).SavePng(words[1]);
}

}  // namespace
}  // namespace nivalune

int main(int argc, char** argv) {
  try {
    nivalune::Run({argv + 1, argv + argc});
    return 0;
  } catch (const std::logic_error&) {
    // std::stoi and std::stof throw logic errors for words that are no numbers or are out of
    // range.
    nivalune::Warn(nivalune::kUsage);
  } catch (const std::exception& error) {
    nivalune::Warn(error.what());
  }
  return 1;
}
