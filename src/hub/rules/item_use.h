#pragma once

#include <optional>

#include "core/save/game_data.h"
#include "core/tables/ids.h"
#include "hub/rules/refusal.h"

// Which of the bag's items a girl takes, and what they mean to her.

namespace nivalune {

constexpr bool IsRoleItem(int itemID) { return itemID >= kItemTextbook && itemID <= kItemWand; }
constexpr bool IsKneeHigh(int itemID) {
  return itemID >= kItemBlackKneeHigh && itemID <= kItemLaceKneeHigh;
}
constexpr bool IsAccessory(int itemID) { return itemID >= kItemCatEars && itemID <= kItemChoker; }

// The name of an item's picture, such as "Items/07".
std::string ItemPicName(int itemID);

// Why that item cannot be used on her.
std::optional<Refusal> ItemRefusal(const GameData& gd, int girlID, int itemID);

// Call once she has put the item on. True when that has fulfilled her special event.
bool FulfilWish(GameData& gd, int girlID, int itemID);

}  // namespace nivalune
