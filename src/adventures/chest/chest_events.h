#pragma once

#include <string>
#include <string_view>
#include <vector>

// What each of the 26 chests does to the record, and what it then has to show and say.

namespace nivalune {

// In the order of the alphabet.
enum ChestEvent {
  chestEventAccessory,
  chestEventBubblyJkZone,
  chestEventCuteIdolZone,
  chestEventDaringWpZone,
  chestEventEvanescentMgZone,
  chestEventFriend,
  chestEventGold,
  chestEventHighFive,
  chestEventLoveLetter,
  chestEventJikaiYokoku,
  chestEventKneeHighSocks,
  chestEventLomvarin,
  chestEventMic,
  chestEventNivalune,
  chestEventOhCrudler,
  chestEventPremiumZenkaiten,
  chestEventQuaff,
  chestEventRainbow,
  chestEventSword,
  chestEventTwo,
  chestEventLapisLazuli,
  chestEventValuableInformation,
  chestEventWand,
  chestEventExtraLife,
  chestEventYolo,
  chestEventZone,
  kChestEvents
};

// What is in a chest.
struct ChestFind {
  std::vector<int> items;
  std::vector<int> girls;
  // Empty unless gold is won or lost.
  std::string goldLabel;
  int coins = 0;
  // What is shown has been taken away.
  bool lost = false;

  std::string first, second, third;
  std::string closing = "CONGRATULATIONS!";
};

// Draws the event's prizes or losses and puts them into the record. The caller saves.
ChestFind ApplyChestEvent(ChestEvent event, int girlID);
// Credits her with the event's letter and calls up the alphabet, unless it was found before.
void UnlockLetter(ChestEvent event, int girlID);

// These two are decided only as the chest opens, and save what they give.
void SettleYolo(ChestFind& find, int girlID, bool smiling);
// An index into kValuableInfo.
int DrawValuablePiece();

// "k" coloured knee highs, "a" an accessory, "w" a role's item; otherwise any prize.
int GetRandomItem(std::string_view itemType);
// "A pair of Lace Knee High Socks".
std::string GetNiceItemText(int itemID);
// Colours the letter that stands in square brackets: "a heap of [G]old".
std::string WithKeyLetter(std::string text);

}  // namespace nivalune
