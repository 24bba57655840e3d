/*
 * Picks a track from the number of girls found or from a level, using thresholds alone and keeping
 * no state.
 */
#include "core/audio/track_choice.h"

#include "core/tables/ids.h"

namespace nivalune {
namespace {

using enum Track;

// Each track plays from its level up to the next entry's.
constexpr struct {
  // Entries must stay in ascending order, because RunTrack keeps the last one that fits.
  int fromLevel;
  Track track;
} kRunTracks[] = {
    {1, mysticalJourney},
    {10, lifeInAMysticalVillage},
    {12, mysticalJourney},
    {14, lifeInAMysticalVillage},
    {24, neonRunner},
    {27, intoBattleV001},
    {28, strollThroughAStrangeLand},
    {32, futureGrid},
    {34, intoBattleV001},
    {35, futureCityLife},
    {40, futureGrid},
    {45, intoBattleV001},
    {46, evilTechnologyGameMenu},
    {50, dramaInTheCaribbean},
    {52, snakeTrance},
    {54, intoBattleV001},
    {55, overAncientWaters},
    {56, fromTheSandToTheStars},
    {60, bustlingAncientCity},
    {65, dramaInTheCaribbean},
    {70, intoBattleV001},
    {71, futureGrid},
    {73, strollThroughAStrangeLand},
    {75, overAncientWaters},
    {76, fromTheSandToTheStars},
    {78, overAncientWaters},
    {79, mysticalJourney},
    {80, futureGrid},
    {81, neonRunner},
    {82, lifeInAMysticalVillage},
    {83, snakeTrance},
    {88, mysticalJourney},
    {89, intoBattleV001},
    {90, lifeInAMysticalVillage},
    {91, strollThroughAStrangeLand},
    {94, rockinWithZPM},
    {97, overAncientWaters},
    {98, intoBattleV001},
    {99, rockinWithZPM},
    {100, overAncientWaters},
};

}  // namespace

// The last two chapters interleave: 40 to 59 girls give stillOfNight, 60 to 90
// troubleInTheKingdom, and from 91 it is stillOfNight again.
Track ChapterTrack(int girlsFound) {
  if (girlsFound < 20) return rpgMapMusic;
  if (girlsFound < 40) return theVillage;
  return girlsFound >= 60 && girlsFound <= 90 ? troubleInTheKingdom : stillOfNight;
}

Track RunTrack(int level) {
  if (level > kFinalLevel) return none;
  Track chosen = none;
  // Level 26 passes the entries for 1, 10, 12, 14 and 24 and ends on neonRunner; level 27 goes one
  // further, to intoBattleV001. A level below 1 passes none of them and stays at none.
  for (const auto& [fromLevel, track] : kRunTracks) {
    if (level >= fromLevel) chosen = track;
  }
  return chosen;
}

}  // namespace nivalune
