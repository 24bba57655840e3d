/*
 * Answers, from the level number alone, who runs a level and how she moves there. The functions
 * keep no state, and a number that no list mentions gets Zorine, usual speed, no wading and the
 * usual threshold.
 */
#include "runner/runner_levels.h"

#include "runner/level_names.h"

namespace nivalune {
namespace {

constexpr float kUsualFallThreshold = -1.2f;

struct Threshold {
  float speed;
  std::initializer_list<int> levels;
};

// The first row that lists the level wins: 98 gives -1.9, while 2 is in no row and gives -1.2.
const Threshold kThresholds[] = {
    {-1.5f,
     {27, 36, 37, 38, 54, 57, 58, 65, 76, 77, 80, 81, 83, 84, 87, 91, 93, 94, 95, 96, 97, 100}},
    {-1.9f, {98, 99}},
    {-2.6f, {22, 24, 25, 26, 30, 40, 41, 43, 45, 46, 47, 48, 49, 50, 64, 70, 72, 75, 86, 89, 90}},
    {-3.6f, {74}},
};

}  // namespace

Cast CastOf(int level) {
  if (Among(level, {78, 79, 80, 81, 82, 87, 88, 89, 90, 91, 100})) return Cast::kBoth;
  const bool ichika = (level >= 65 && level <= 77) || Among(level, {1, 83, 86, 93, 95, 97});
  return ichika ? Cast::kIchika : Cast::kZorine;
}

bool IsFastLevel(int level) { return Among(level, {56, 57, 58, 59, 76, 77}); }

bool IsWadingLevel(int level) { return Among(level, {48, 49, 51, 67, 68, 88, 100}); }

float FallThreshold(int level) {
  for (const Threshold& row : kThresholds) {
    if (Among(level, row.levels)) return row.speed;
  }
  return kUsualFallThreshold;
}

}  // namespace nivalune
