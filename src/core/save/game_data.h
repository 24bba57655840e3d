#pragma once

#include <string>
#include <vector>

#include "engine/time/date_time.h"

namespace nivalune {

inline constexpr int kReelStatusReel = 0;
inline constexpr int kReelStatusDoor = 1;
inline constexpr int kReelStatusGirl = 2;

inline constexpr int kFriendStatusNone = 0;
inline constexpr int kFriendStatusKnown = 1;
inline constexpr int kFriendStatusLinked = 2;

inline constexpr int kSpecialEventNone = 0;
inline constexpr int kSpecialEventUnlocked = 1;
inline constexpr int kSpecialEventFulfilled = 2;
inline constexpr int kSpecialEventComplete = 3;

// The save record: all of the player's progress and settings. Its arrays are vectors because a
// loaded one may be longer than today's size; it is never shorter.
struct GameData {
  using Ints = std::vector<int>;
  using Flags = std::vector<bool>;
  using Dates = std::vector<DateTime>;
  using Chars = std::vector<char16_t>;
  using IntLists = std::vector<std::vector<int>>;
  using Texts = std::vector<std::string>;

  static constexpr int kSlots = 100;   // Indexed by girl id - 1; the heroine is last.
  static constexpr int kGirls = 100;   // Indexed by girl id; the heroine is at 0.
  static constexpr int kLevels = 100;  // Indexed by level number; level 100 is at 0.

  int nGold = 0;
  int nLives = 0;
  int kizunaCharge = 0;
  DateTime kizunaChargeLastUpdated;
  Ints nItems = Ints(16);                       // By item id.
  Ints reelStatus = Ints(kSlots);               // By slot: kReelStatus...
  Flags doorUnlocked = Flags(kSlots);           // By slot.
  int gameLevelReached = 0;                     // The chapter, 1 to 7.
  Ints girlEquipment = Ints(kGirls);            // Role id.
  Ints girlKHS = Ints(kGirls);                  // Item id of her knee highs.
  IntLists girlAccessories = IntLists(kGirls);  // Item ids.
  Ints nLapisUsed = Ints(kGirls);
  Ints girlAdventureTime = Ints(kGirls);
  Dates girlLastAdventureTime = Dates(kGirls);
  Ints girlAdventuresDone = Ints(kGirls);
  Flags girlCaptured = Flags(kGirls);
  Ints girlChatsRead = Ints(kGirls);
  Flags eventsDone = Flags(99);  // By reward event.
  Flags terminalsDone = Flags(7);
  Flags vadaEventsDone = Flags(31);  // By night.
  Ints decisionLog = Ints(99);       // Option chosen, from 1.
  Flags lettersUnlocked = Flags(26);
  Flags valuablePiecesCollected = Flags(4);
  Ints letterFoundBy = Ints(26);           // Girl id, or 0.
  Ints girlFriendStatus = Ints(kGirls);    // kFriendStatus...
  Ints specialEventStatus = Ints(kGirls);  // kSpecialEvent...
  bool mayuTriedBuckle = false;
  bool mayuTriedRibbon = false;
  bool mayuTriedLace = false;
  bool catEarsPurchased = false;
  bool introShown = false;
  int nightNum = 0;  // The next dream; 31 once all are seen.
  DateTime lastNightTime;
  Texts completedWords;
  IntLists levelItemsCollected = IntLists(kLevels);  // Pickup ids.
  bool omegaToolsUsed = false;
  DateTime lastUsedOmegaToolsTime;
  std::string gameDataCreationVersion = "0";
  bool music = true;
  bool soundEffects = true;
  bool gameClear = false;
  Ints itemsPurchased = Ints(30);  // By item id.
  Ints cardsPlayed = Ints(10);     // By opponent.
  Ints cardsWon = Ints(10);
  Ints cardsLost = Ints(10);
  Ints battlesPlayed = Ints(10);  // By enemy.
  Ints battlesWon = Ints(10);
  Ints battlesLost = Ints(10);
  bool creditsWatched = false;
  bool metSolomon = false;
  bool vibration = true;
  Ints bestLevelTimes = Ints(kLevels);  // Milliseconds; 0 is none.
  Ints bestMaraTimes = Ints(30);        // By marathon mode.
  Dates bestMaraDates = Dates(30);
  Ints bestMaraLivesLost = Ints(30);
  Ints bestFullLevelTimes = Ints(100);  // These eight: by level number.
  Ints bestHalfLevelTimes = Ints(51);
  Ints bestCH2LevelTimes = Ints(10);
  Ints bestCH3LevelTimes = Ints(28);
  Ints bestCH4LevelTimes = Ints(55);
  Ints bestCH5LevelTimes = Ints(91);
  Ints bestCH6LevelTimes = Ints(100);
  Ints bestLv49LevelTimes = Ints(50);
  bool midtroShown = false;
  int hofGirlID = 1;
  Chars hofInitials = Chars(3);
  int hofCountryIndex = 0;
  int readNewsID = 0;
  bool level90CutsceneShown = false;
  bool metBilly = false;
  bool sixtyFPS = true;
  int nDeaths = 0;
  bool level99CutsceneShown = false;
  Ints levelDeaths = Ints(kLevels);
  bool omegaTools = false;
  bool kizunaBow = false;
  int currentLevel = 2;  // The next level of the story run.

  bool operator==(const GameData&) const = default;
};

// Calls visit(name, field) for every field of a GameData, const or not, in the save file's order.
// A field is an int, a bool, a DateTime, a std::string or one of the record's six vector types.
template <typename Record, typename Visitor>
void ForEachField(Record& gd, Visitor&& visit) {
  visit("nGold", gd.nGold);
  visit("nLives", gd.nLives);
  visit("kizunaCharge", gd.kizunaCharge);
  visit("kizunaChargeLastUpdated", gd.kizunaChargeLastUpdated);
  visit("nItems", gd.nItems);
  visit("reelStatus", gd.reelStatus);
  visit("doorUnlocked", gd.doorUnlocked);
  visit("gameLevelReached", gd.gameLevelReached);
  visit("girlEquipment", gd.girlEquipment);
  visit("girlKHS", gd.girlKHS);
  visit("girlAccessories", gd.girlAccessories);
  visit("nLapisUsed", gd.nLapisUsed);
  visit("girlAdventureTime", gd.girlAdventureTime);
  visit("girlLastAdventureTime", gd.girlLastAdventureTime);
  visit("girlAdventuresDone", gd.girlAdventuresDone);
  visit("girlCaptured", gd.girlCaptured);
  visit("girlChatsRead", gd.girlChatsRead);
  visit("eventsDone", gd.eventsDone);
  visit("terminalsDone", gd.terminalsDone);
  visit("vadaEventsDone", gd.vadaEventsDone);
  visit("decisionLog", gd.decisionLog);
  visit("lettersUnlocked", gd.lettersUnlocked);
  visit("valuablePiecesCollected", gd.valuablePiecesCollected);
  visit("letterFoundBy", gd.letterFoundBy);
  visit("girlFriendStatus", gd.girlFriendStatus);
  visit("specialEventStatus", gd.specialEventStatus);
  visit("mayuTriedBuckle", gd.mayuTriedBuckle);
  visit("mayuTriedRibbon", gd.mayuTriedRibbon);
  visit("mayuTriedLace", gd.mayuTriedLace);
  visit("catEarsPurchased", gd.catEarsPurchased);
  visit("introShown", gd.introShown);
  visit("nightNum", gd.nightNum);
  visit("lastNightTime", gd.lastNightTime);
  visit("completedWords", gd.completedWords);
  visit("levelItemsCollected", gd.levelItemsCollected);
  visit("omegaToolsUsed", gd.omegaToolsUsed);
  visit("lastUsedOmegaToolsTime", gd.lastUsedOmegaToolsTime);
  visit("gameDataCreationVersion", gd.gameDataCreationVersion);
  visit("music", gd.music);
  visit("soundEffects", gd.soundEffects);
  visit("gameClear", gd.gameClear);
  visit("itemsPurchased", gd.itemsPurchased);
  visit("cardsPlayed", gd.cardsPlayed);
  visit("cardsWon", gd.cardsWon);
  visit("cardsLost", gd.cardsLost);
  visit("battlesPlayed", gd.battlesPlayed);
  visit("battlesWon", gd.battlesWon);
  visit("battlesLost", gd.battlesLost);
  visit("creditsWatched", gd.creditsWatched);
  visit("metSolomon", gd.metSolomon);
  visit("vibration", gd.vibration);
  visit("bestLevelTimes", gd.bestLevelTimes);
  visit("bestMaraTimes", gd.bestMaraTimes);
  visit("bestMaraDates", gd.bestMaraDates);
  visit("bestMaraLivesLost", gd.bestMaraLivesLost);
  visit("bestFullLevelTimes", gd.bestFullLevelTimes);
  visit("bestHalfLevelTimes", gd.bestHalfLevelTimes);
  visit("bestCH2LevelTimes", gd.bestCH2LevelTimes);
  visit("bestCH3LevelTimes", gd.bestCH3LevelTimes);
  visit("bestCH4LevelTimes", gd.bestCH4LevelTimes);
  visit("bestCH5LevelTimes", gd.bestCH5LevelTimes);
  visit("bestCH6LevelTimes", gd.bestCH6LevelTimes);
  visit("bestLv49LevelTimes", gd.bestLv49LevelTimes);
  visit("midtroShown", gd.midtroShown);
  visit("hofGirlID", gd.hofGirlID);
  visit("hofInitials", gd.hofInitials);
  visit("hofCountryIndex", gd.hofCountryIndex);
  visit("readNewsID", gd.readNewsID);
  visit("level90CutsceneShown", gd.level90CutsceneShown);
  visit("metBilly", gd.metBilly);
  visit("sixtyFPS", gd.sixtyFPS);
  visit("nDeaths", gd.nDeaths);
  visit("level99CutsceneShown", gd.level99CutsceneShown);
  visit("levelDeaths", gd.levelDeaths);
  visit("omegaTools", gd.omegaTools);
  visit("kizunaBow", gd.kizunaBow);
  visit("currentLevel", gd.currentLevel);
}

}  // namespace nivalune
