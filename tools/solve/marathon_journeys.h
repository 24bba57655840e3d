#pragma once

#include <cstdint>
#include <filesystem>

namespace nivalune {

struct JourneyOptions {
  std::filesystem::path dataDir;
  // The levels' own replays. The journeys go into "journeys" beside this folder.
  std::filesystem::path replays;
  // Ignores the journeys that are there; otherwise their presses are kept as far as they work.
  bool fresh = false;
  // Physics steps that a search of one level may spend.
  int64_t budget = 0;
  uint64_t seed = 1;
};

// For each course, a script that runs it from the marathon screen to its results. False if one of
// them could not be written.
bool WriteMarathonJourneys(const JourneyOptions& options);

}  // namespace nivalune
