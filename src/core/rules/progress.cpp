/*
 * Derives the player's progress from the saved record: counts over the reels and lists, the
 * chapter and chat tabs these open, and the next level of the story. Most functions only read the
 * record. TakeLife, AdvanceStoryRun and BankLevelItems change it in memory and leave saving to the
 * caller.
 */
#include "core/rules/progress.h"

#include <algorithm>

#include "core/tables/girl_data.h"
#include "core/tables/ids.h"
#include "core/tables/tunables.h"

namespace nivalune {
namespace {

// The story goes back to level 1, Ichika's escape, before it goes on to this one.
constexpr int kLevelAfterEscape = 65;
constexpr int kLevelWhenNoDoorIsLeft = 3;
constexpr int kPlentyOfGold = 750;

// The girls found that open chapters 2 to 6.
constexpr int kGirlsForChapter[] = {1, 9, 27, 54, 90};

template <typename List, typename Value>
int Count(const List& list, Value value) {
  return static_cast<int>(std::count(list.begin(), list.end(), value));
}

bool IsLockedDoor(const GameData& gd, int girlID) {
  const int slot = GirlSlot(girlID);
  // A slot can keep its door status after the door is unlocked, so both fields are needed.
  return gd.reelStatus[slot] == kReelStatusDoor && !gd.doorUnlocked[slot];
}

int ChatsForSpecialEvent(int girlID) {
  if (girlID == 7) return 5;
  return girlID == 11 || girlID == 48 ? 4 : 3;
}

}  // namespace

bool IsGirlFound(const GameData& gd, int girlID) {
  return gd.reelStatus[GirlSlot(girlID)] == kReelStatusGirl;
}

int TotalGirlsFound(const GameData& gd) { return Count(gd.reelStatus, kReelStatusGirl); }

int TotalDoorsFound(const GameData& gd) { return Count(gd.reelStatus, kReelStatusDoor); }

int HighestGirlFound(const GameData& gd) {
  // Searches downwards, so the first hit is the highest.
  int girlID = kHeroineID;
  while (girlID > 0 && !IsGirlFound(gd, girlID)) --girlID;
  return girlID;
}

int NLettersUnlocked(const GameData& gd) { return Count(gd.lettersUnlocked, true); }

int NGirlFriends(const GameData& gd) { return Count(gd.girlFriendStatus, kFriendStatusLinked); }

int NLevelItemsCollected(const GameData& gd) {
  size_t total = 0;
  for (const auto& pickups : gd.levelItemsCollected) total += pickups.size();
  return static_cast<int>(total);
}

int ChapterEarned(const GameData& gd) {
  if (gd.gameClear) return kChapterAccomplishment;
  const int found = TotalGirlsFound(gd);
  int chapter = kChapterArrival;
  // Each threshold reached adds one chapter: 27 girls pass 1, 9 and 27, which gives chapter 4.
  for (const int needed : kGirlsForChapter) chapter += found >= needed;
  return chapter;
}

int ChatLevel(const GameData& gd, int girlID, int chapter) {
  const int adventures = girlID == kHeroineID ? 0 : gd.girlAdventuresDone[girlID];
  // Level 3 opens in chapter 2, and so on.
  const int adventuresNeeded[] = {girlID < 7 ? 4 : 9, 21, 29, 37, 43};
  int level = 2;
  // Each step needs both enough adventures and a chapter no lower than the level so far. Girl 3
  // with 21 adventures in chapter 3 passes 4 and 21 and reaches level 4. The heroine counts as
  // having no adventures, so she never gets past 2.
  for (const int needed : adventuresNeeded) level += adventures >= needed && chapter >= level;
  return std::min(GirlData::GetNChats(girlID) + 1, level);
}

bool IsSpecialEventDue(const GameData& gd, int girlID) {
  return Contains(kSpecialEventGirls, girlID) &&
         gd.specialEventStatus[girlID] == kSpecialEventNone &&
         gd.girlChatsRead[girlID] >= ChatsForSpecialEvent(girlID);
}

bool IsStoryRunOver(const GameData& gd) {
  return gd.currentLevel >= kLastStoryLevel || gd.eventsDone[kStoryRunDone];
}

void AdvanceStoryRun(GameData& gd, int level, bool clearedIchikasEscape) {
  for (int next = level + 1; next <= kFinalLevel; ++next) {
    if (!IsLockedDoor(gd, next)) continue;
    // Beyond it too: the hub lets a player clear the last door before its turn.
    if (next >= kLastStoryLevel) gd.eventsDone[kStoryRunDone] = true;
    // After level 64, a locked door 65 leads to Ichika's level until her escape is cleared, and to
    // 65 from then on. If 65 is already open, the search passes it and the detour does not happen.
    gd.currentLevel = next == kLevelAfterEscape && !clearedIchikasEscape ? kIchikaID : next;
    return;
  }
  gd.currentLevel = kLevelWhenNoDoorIsLeft;
}

bool TakeLife(GameData& gd) {
  if (gd.nLives <= 0) return false;
  --gd.nLives;
  return true;
}

// Looks for anything else the player could do and returns false at the first find: a locked door
// to play, or a found girl with enough adventure time. Only then does the price of the cheapest
// reel decide.
bool MustWaitForGold(const GameData& gd, int chapter, int spinCost) {
  const int goldLeft = gd.nGold - spinCost;
  if (goldLeft >= kPlentyOfGold) return false;
  if (chapter != kChapterAssembly && chapter != kChapterArise) return false;

  int cheapestSpin = 0;
  // Covers the girls who count towards the next chapter: 1 to 9 in chapter 2, 1 to 27 in chapter
  // 3.
  for (int girlID = 1; girlID <= kGirlsForChapter[chapter - 1]; ++girlID) {
    if (IsLockedDoor(gd, girlID)) return false;
    if (IsGirlFound(gd, girlID) && gd.girlAdventureTime[girlID] >= kAdventureTimeCost) return false;
    if (gd.reelStatus[GirlSlot(girlID)] != kReelStatusReel) continue;
    const int cost = GirlData::GetGirlData(girlID).spinCost;
    if (cheapestSpin == 0 || cost < cheapestSpin) cheapestSpin = cost;
  }
  // With 600 gold and a spin of 500, 100 is left; if the cheapest reel costs 150, the player must
  // wait. With no reel at all the price stays 0, so a balance of 0 or more gives false.
  return goldLeft < cheapestSpin;
}

void BankLevelItems(GameData& gd, int level, const std::vector<int>& pickups) {
  std::vector<int>& banked = gd.levelItemsCollected[LevelIndex(level)];
  for (const int pickup : pickups) {
    // The check runs against the growing list, so repeats within one batch are dropped too: 4, 4
    // added to a list holding 2 leaves 2, 4. NLevelItemsCollected adds up the list sizes and would
    // otherwise count repeats.
    if (!Contains(banked, pickup)) banked.push_back(pickup);
  }
}

}  // namespace nivalune
