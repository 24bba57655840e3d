#pragma once

// Who runs which level, and how.
namespace nivalune {

enum class Cast { kZorine, kIchika, kBoth };

Cast CastOf(int level);
// The runner goes at twice her speed.
bool IsFastLevel(int level);
// Water slows her down; on other levels it only splashes.
bool IsWadingLevel(int level);
// The vertical speed below which she counts as falling.
float FallThreshold(int level);

}  // namespace nivalune
