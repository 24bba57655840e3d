#pragma once

#include "core/save/game_data.h"

// Questions about the player's progress. Nothing here saves.

namespace nivalune {

bool IsGirlFound(const GameData& gd, int girlID);
int TotalGirlsFound(const GameData& gd);
int TotalDoorsFound(const GameData& gd);
// 0 when no girl is found.
int HighestGirlFound(const GameData& gd);
int NLettersUnlocked(const GameData& gd);
int NGirlFriends(const GameData& gd);
int NLevelItemsCollected(const GameData& gd);

// The chapter that the girls found would earn, whatever has been reached before.
int ChapterEarned(const GameData& gd);
// How many tabs of the girl's chat may be read in that chapter, her profile included.
int ChatLevel(const GameData& gd, int girlID, int chapter);
// She has a special event, still locked, and enough of her chats have been read.
bool IsSpecialEventDue(const GameData& gd, int girlID);

// While it lasts, every way back to the hub leads into the next level instead.
bool IsStoryRunOver(const GameData& gd);
// Moves `currentLevel` on to the first locked door after `level`.
void AdvanceStoryRun(GameData& gd, int level, bool clearedIchikasEscape);

// Takes a life if there is one, and says whether there was.
bool TakeLife(GameData& gd);

// After paying `spinCost` early in the game, the player has nothing left to do but wait.
bool MustWaitForGold(const GameData& gd, int chapter, int spinCost);

// Adds the pickups that the level's list does not hold yet.
void BankLevelItems(GameData& gd, int level, const std::vector<int>& pickups);

}  // namespace nivalune
