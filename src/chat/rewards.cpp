/*
 * Turns a chat event's id into gold and items and pays them out. TakeEvent drives it: RewardOf
 * reads the table without changing any state, Give hands over the result, and then the event is
 * marked done and its side effects follow.
 */
#include "chat/rewards.h"

#include "core/control/prizes.h"
#include "core/game_control.h"
#include "core/tables/tunables.h"
#include "hub/bag/item_controller.h"

namespace nivalune {
namespace {

constexpr int kLastRewardedEvent = 49;
constexpr int kNatsumisRest = 10;
constexpr int kNatsumi = 33;

constexpr int kBuckle = kItemBuckleKneeHigh;
constexpr int kRibbonSocks = kItemRibbonKneeHigh;
constexpr int kLace = kItemLaceKneeHigh;
constexpr int kPotion = kItemAdvTimePotion;
constexpr int kLapis = kItemLapisLazuli;

struct Row {
  int event;
  int gold;
  // Ends at the first 0: nobody gives a textbook.
  int items[6];
};

// Rows are found by their event, so their order is free. An item named twice is given twice. An id
// from 1 to 49 without a row, such as 28, falls back to two kLapis, so the bare kNatsumisRest row
// is needed to make that reward empty.
constexpr Row kRewards[] = {
    {1, 700},
    {2, 300},
    {3, 300},
    {4, 1500},
    {5, 50},
    {6, 300},
    {7, 0, {kPotion}},
    {8, 800},
    {9, 0, {kItemKizunaBow}},
    {kNatsumisRest},
    {11, 0, {kPotion}},
    {12, 0, {kItemLuckyRibbon, kItemLuckyRibbon}},
    {13, 2000},
    {14, 0, {kItemCatEars, kItemCatEars}},
    {15, 0, {kItemCatEars, kItemCatEars}},
    {16, 0, {kLapis}},
    {17, 0, {kBuckle, kItemChoker}},
    {18, 0, {kPotion, kPotion, kPotion}},
    {19, 0, {kBuckle}},
    {20, 0, {kBuckle, kItemSword}},
    {21, 0, {kBuckle, kItemSword}},
    {22, 0, {kLace}},
    {23, 0, {kLace}},
    {24, 0, {kPotion, kPotion, kPotion, kPotion, kPotion}},
    {25, 3000},
    {26, 0, {kItemSword, kItemMic}},
    {27, 0, {kItemMic, kRibbonSocks}},
    {29, 0, {kBuckle}},
    {30, 0, {kPotion}},
    {31, 100},
    {32, 0, {kItemMic, kRibbonSocks}},
    {33, 0, {kItemWand}},
    {34, 0, {kPotion, kPotion}},
    {36, 600},
    {38, 0, {kItemMic, kRibbonSocks}},
    {39, 0, {kItemWand, kLace}},
    {40, 0, {kItemCatEars, kItemLuckyRibbon, kItemChoker, kPotion, kLapis, kItemExtraLife}},
    {41, 0, {kPotion, kLapis, kItemExtraLife}},
    {42, 0, {kPotion, kPotion}},
    {43, 0, {kItemCatEars}},
    {45, 0, {kLapis, kLapis, kLapis, kLapis}},
    {46, 700},
    {47, 0, {kItemCatEars, kItemChoker}},
    {48, 0, {kLapis}},
    {49, 200},
};

}  // namespace

ChatReward RewardOf(int eventID) {
  if (eventID < 1 || eventID > kLastRewardedEvent) return {};
  for (const Row& row : kRewards) {
    if (row.event != eventID) continue;
    ChatReward reward{row.gold, {std::begin(row.items), std::end(row.items)}};
    // Unused slots hold 0 and must go before Give walks the list: event 17 fills two of the six
    // and ends with two items, while event 40 fills all six.
    std::erase(reward.items, 0);
    return reward;
  }
  return {0, {kLapis, kLapis}};
}

void Give(const ChatReward& reward) {
  if (reward.gold > 0) GiveGold(reward.gold);
  for (const int item : reward.items) GiveItem(item);
}

// The id indexes eventsDone directly, so it must be a valid index here, although RewardOf accepts
// any number.
void TakeEvent(int eventID) {
  Give(RewardOf(eventID));
  Gd().eventsDone[eventID] = true;
  // This event pays in adventure time, which a Row cannot hold.
  if (eventID == kNatsumisRest) Gd().girlAdventureTime[kNatsumi] = kAdventureTimeMax;
  if (eventID == kKizunaBowEventDone) {
    Gc().StartKizunaChargeCheck();
    if (ItemController::instance) ItemController::instance->ActivateKizunaBow();
  }
}

}  // namespace nivalune
