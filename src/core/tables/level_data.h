#pragma once

#include <string>

namespace nivalune {

// The fixed facts about the 100 levels. Numbers outside 1 to 100 have no name and no items.
struct LevelData {
  static std::string GetTheLevelName(int level);
  // How many pickups the level holds.
  static int ItemsPlaced(int level);
};

}  // namespace nivalune
