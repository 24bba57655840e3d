#pragma once

// The numbers that the save record, the tables and every screen share. They are stored in the save
// file, so none of them may ever change. The slot and friend statuses are in save/game_data.h.

namespace nivalune {

// Girls, hub slots and levels are all numbered 1 to 99; 100 is the heroine and her final level.
constexpr int kHeroineID = 100;
constexpr int kAllGirls = kHeroineID - 1;
constexpr int kFinalLevel = 100;
constexpr int kLastStoryLevel = 99;
constexpr int kIchikaID = 1;
constexpr int kAiriID = 5;

// Index into `reelStatus` and `doorUnlocked`.
constexpr int GirlSlot(int girlID) { return girlID == 0 ? kHeroineID - 1 : girlID - 1; }
constexpr int GirlOfSlot(int slot) { return slot + 1; }
// Index into the other per-girl arrays: the heroine is entry 0.
constexpr int GirlIndex(int girlID) { return girlID == kHeroineID ? 0 : girlID; }
// Index into the per-level arrays: the final level is entry 0.
constexpr int LevelIndex(int level) { return level == kFinalLevel ? 0 : level; }

constexpr int kChapterArrival = 1;
constexpr int kChapterAssembly = 2;
constexpr int kChapterArise = 3;
constexpr int kChapterAdventure = 4;
constexpr int kChapterAdversity = 5;
constexpr int kChapterAwaken = 6;
constexpr int kChapterAccomplishment = 7;

// A role's number is also the id of the item that gives it.
constexpr int kRoleJK = 0;
constexpr int kRoleWarriorPrincess = 1;
constexpr int kRoleIdol = 2;
constexpr int kRoleMagicalGirl = 3;

constexpr int kItemTextbook = 0;
constexpr int kItemSword = 1;
constexpr int kItemMic = 2;
constexpr int kItemWand = 3;
constexpr int kItemBlackKneeHigh = 4;
constexpr int kItemBuckleKneeHigh = 5;
constexpr int kItemRibbonKneeHigh = 6;
constexpr int kItemLaceKneeHigh = 7;
constexpr int kItemCatEars = 8;
constexpr int kItemLuckyRibbon = 9;
constexpr int kItemChoker = 10;
constexpr int kItemTakeOffAllAccessories = 11;
constexpr int kItemAdvTimePotion = 12;
constexpr int kItemLapisLazuli = 13;
constexpr int kItemKizunaBow = 14;
constexpr int kItemCounter = 15;
constexpr int kItemExtraLife = 16;  // Counted in `nLives`; `nItems` has no entry for it.

// Entries of `eventsDone` and `decisionLog` that are read outside the chat.
constexpr int kKizunaBowEventDone = 9;
constexpr int kStoryRunDone = 45;
constexpr int kWhanauDecision = 59;

constexpr int kNightFateful = 0;
constexpr int kNightFinal = 30;

constexpr int kOpponentStoney = 0;
constexpr int kOpponentLoko = 1;
constexpr int kOpponentBilly = 2;

constexpr int kEnemyFreddyFly = 0;
constexpr int kEnemyBattyBat = 1;
constexpr int kEnemyBuzzama = 2;
constexpr int kEnemyDarkness = 3;

constexpr int kMaraModeFull = 0;
constexpr int kMaraModeHalf = 1;
constexpr int kMaraModeCh2 = 2;
constexpr int kMaraModeCh3 = 3;
constexpr int kMaraModeCh4 = 4;
constexpr int kMaraModeCh5 = 5;
constexpr int kMaraModeCh6 = 6;
constexpr int kMaraModeLv49 = 7;
constexpr int kMaraModeCount = 8;

constexpr int kOpSysMobile = 1;
constexpr int kOpSysDesktop = 2;

// `runningTerminalCoroutine` after the back key has cut a hacking terminal short.
constexpr int kTerminalAborted = 1000;

}  // namespace nivalune
