#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/vec2.h"
#include "engine/platform/options.h"

namespace nivalune {

// What a level's own map does not say, found by playing it.
struct Survey {
  // For each runner, where she was at each physics step.
  std::vector<std::vector<Vec2>> paths;
  std::optional<Vec2> key;
  // Why the replay stopped short, if it did.
  std::string failure;
};

// Without a replay it only opens the level, to find the start and the key.
Survey SurveyLevel(const Options& options, int level, const std::optional<std::string>& replay);

}  // namespace nivalune
