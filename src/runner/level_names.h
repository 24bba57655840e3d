/*
 * Gives level numbers readable constants and offers `Among`, a membership test for rules that hold
 * on a handful of levels.
 */
#pragma once

#include <algorithm>
#include <initializer_list>

// The levels that have a rule of their own, by their names.

namespace nivalune {

inline constexpr int kIchikasEscape = 1;
inline constexpr int kFirstStoryLevel = 2;
inline constexpr int kRealTime = 24;
inline constexpr int kPricklyPatience = 47;
inline constexpr int kLeapOfFaith = 54;
inline constexpr int kDespair = 64;
inline constexpr int kIchikasFirstStoryLevel = 65;
inline constexpr int kRescueRaid = 75;
inline constexpr int kShotInTheDark = 76;
inline constexpr int kLivingSprings = 77;
inline constexpr int kFreeFall = 89;
inline constexpr int kBigForest = 90;
inline constexpr int kEnigmaticEncounter = 91;
inline constexpr int kShineBright = 92;
inline constexpr int kZadovsAnguish = 97;
inline constexpr int kPyramidPanic = 98;
inline constexpr int kTheChase = 99;

// Searches the list from front to back, so order and duplicates do not matter, and an empty list
// gives false. A braced list at the call lives until the call returns.
inline bool Among(int level, std::initializer_list<int> levels) {
  return std::ranges::find(levels, level) != levels.end();
}

}  // namespace nivalune
