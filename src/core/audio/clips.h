/*
 * Keeps one list of sounds and one of tracks, and builds both an enum and an array of names from
 * each. Since both come from the same list in the same order, an enumerator's value is the index
 * of its name, which is what NameOf relies on. A new clip is added to the list alone, spelled
 * exactly like its recording.
 */
#pragma once

#include <string_view>

// Every sound effect and music track, each named like its baked recording.

// clang-format off
#define NIVALUNE_SOUNDS(X) \
  X(buttonPress) X(backButton) X(openPanel) X(closePanel) X(toggleButton) X(increase) \
  X(decrease) X(error) X(pageFlip) X(openPack) X(closePack) X(popUp) X(switch1) X(popUp2) \
  X(knob) X(bassDrop) X(reelWhirl) X(slowPopup) X(swish) X(slideOn) X(putOn) X(takeOff) \
  X(powerUp) X(powerUp2) X(magicChime) X(kotoHit) X(smallWin) X(coinsFall) X(jackpot) \
  X(surprise) X(decision) X(paperRustle) X(gentleSuccess) X(shutDown) X(swirlDown) \
  X(happyConfirm) X(success) X(unlock) X(defeat) X(beep) X(timeUp) X(chaChing) X(coinGet) \
  X(gemGet) X(extraLife) X(keyGet) X(splash) X(cuteDeath) X(splat) X(turnAround) X(boxScrape) \
  X(bounce) X(bigBounce) X(boxBreak) X(fireballExtinguish) X(shine) X(gong) X(jump1) X(jump2) \
  X(jump3) X(tickTock) X(typing) X(heartBeat)
// clang-format on

// clang-format off
#define NIVALUNE_TRACKS(X) \
  X(destruction) X(still) X(rpgMapMusic) X(theVillage) X(stillOfNight) X(troubleInTheKingdom) \
  X(tenPastMidnight) X(aWalkThroughTheCity) X(lostAndFaltering) X(betterDaysAhead) \
  X(happyEndings) X(desertHeist) X(magicClockShop) X(surrealChase) X(cityMoon) \
  X(mysticalJourney) X(lifeInAMysticalVillage) X(neonRunner) X(intoBattleV001) \
  X(strollThroughAStrangeLand) X(futureGrid) X(futureCityLife) X(evilTechnologyGameMenu) \
  X(dramaInTheCaribbean) X(snakeTrance) X(overAncientWaters) X(fromTheSandToTheStars) \
  X(bustlingAncientCity) X(rockinWithZPM) X(rpgBattleClimaxV001) X(bossBattle) \
  X(invasionOfTheGiantDiscoAnts) X(theToyFactory) X(powerPuzzle) X(mindBender) X(insertPepto) \
  X(mayhem)
// clang-format on

namespace nivalune {

// The comma belongs to the macro, which lets none follow the last track below.
#define NIVALUNE_ENUMERATOR(name) name,
enum class Sound { NIVALUNE_SOUNDS(NIVALUNE_ENUMERATOR) };
// Being last, none equals the number of tracks: destruction is 0, mayhem 36 and none 37. It is
// therefore one past the end of kTrackNames and must be ruled out before a track is used as an
// index.
enum class Track { NIVALUNE_TRACKS(NIVALUNE_ENUMERATOR) none };
#undef NIVALUNE_ENUMERATOR

#define NIVALUNE_NAME(name) #name,
// The # turns the identifier itself into the string, so renaming an enumerator also changes the
// recording that is looked up.
inline constexpr std::string_view kSoundNames[] = {NIVALUNE_SOUNDS(NIVALUNE_NAME)};
inline constexpr std::string_view kTrackNames[] = {NIVALUNE_TRACKS(NIVALUNE_NAME)};
#undef NIVALUNE_NAME

// A jump plays one of these at random.
inline constexpr Sound kJumps[] = {Sound::jump1, Sound::jump2, Sound::jump3};

constexpr std::string_view NameOf(Sound sound) { return kSoundNames[static_cast<int>(sound)]; }
// None has no entry in the array, so it gets an empty name.
constexpr std::string_view NameOf(Track track) {
  return track == Track::none ? "" : kTrackNames[static_cast<int>(track)];
}

}  // namespace nivalune
