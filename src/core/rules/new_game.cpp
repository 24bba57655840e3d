/*
 * Builds the saved record of a new game and adjusts records from older versions. The starting role
 * and socks are derived per girl from short lists of exceptions, so a girl who is on none of them
 * gets the defaults.
 */
#include "core/rules/new_game.h"

#include <charconv>

#include "core/tables/ids.h"
#include "core/tables/tunables.h"

namespace nivalune {
namespace {

constexpr int kStartingGold = 300;
constexpr int kStartingLives = 3;
constexpr int kEndlessSupply = 1000;

constexpr double kOldestCurrentVersion = 1.31;
constexpr double kFirstVersionWithStoryRun = 1.031;

constexpr std::array kWarriorPrincesses = {21, 32, 40, 44, 52, 71, 85, 93};
constexpr std::array kIdols = {34, 48, 66, 96, 97};
constexpr std::array kMagicalGirls = {GirlIndex(kHeroineID), 42, 75, 91, 95, 98};

int StartingRole(int girl) {
  if (Contains(kWarriorPrincesses, girl)) return kRoleWarriorPrincess;
  if (Contains(kIdols, girl)) return kRoleIdol;
  return Contains(kMagicalGirls, girl) ? kRoleMagicalGirl : kRoleJK;
}

// Each role has its socks, but three girls have tastes of their own.
int StartingKneeHighs(int girl) {
  if (girl == 52) return kItemLaceKneeHigh;
  if (girl == 40 || girl == 48) return kItemBlackKneeHigh;
  // Adding the role to the first sock id works only while the knee-high ids run in the same order
  // as the roles.
  return kItemBlackKneeHigh + StartingRole(girl);
}

// Whatever the locale; a text that is no number counts as the oldest version.
double VersionNumber(const std::string& text) {
  double version = 0;
  // Parsing stops at the first character that does not fit, so "1.31.2" reads as 1.31.
  std::from_chars(text.data(), text.data() + text.size(), version);
  return version;
}

}  // namespace

GameData NewGameData(DateTime now, bool touchDevice) {
  GameData gd;
  gd.gameDataCreationVersion = kAppVersion;
  gd.nGold = kStartingGold;
  gd.nLives = kStartingLives;
  gd.kizunaCharge = kKizunaChargeMax;
  // Starting the clocks at the present moment makes the daily waits count from the creation of the
  // game.
  gd.kizunaChargeLastUpdated = gd.lastNightTime = gd.lastUsedOmegaToolsTime = now;
  gd.gameLevelReached = kChapterAccomplishment;
  gd.nItems[kItemTakeOffAllAccessories] = kEndlessSupply;
  gd.vibration = touchDevice;
  for (int girl = 0; girl < kTotalNumberOfGirls; ++girl) {
    // The reels are indexed by slot, while the arrays below are indexed by the girl's own number.
    gd.reelStatus[GirlSlot(girl)] = girl == kIchikaID ? kReelStatusGirl : kReelStatusDoor;
    gd.girlEquipment[girl] = StartingRole(girl);
    gd.girlKHS[girl] = StartingKneeHighs(girl);
    gd.girlLastAdventureTime[girl] = now;
  }
  return gd;
}

void MigrateGameData(GameData& gd) {
  const double version = VersionNumber(gd.gameDataCreationVersion);
  if (version >= kOldestCurrentVersion) return;
  gd.gameDataCreationVersion = kAppVersion;
  // Tests the version read before the stamp was replaced. A record from 1.2 only gets the new
  // stamp; one from 1.02 also has its story level put back to the default.
  if (version < kFirstVersionWithStoryRun) gd.currentLevel = GameData().currentLevel;
}

}  // namespace nivalune
