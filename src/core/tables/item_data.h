#pragma once

#include <string>

namespace nivalune {

// The 17 items, by the ids of ids.h.
struct ItemData {
  static constexpr int kCount = 17;

  // The Kizuna Bow keeps its name and description to itself until it is owned.
  static std::string GetItemName(int itemID);
  static std::string GetItemDes(int itemID);
  // The price on this kind of device; 0 for what the shop does not sell.
  static int GetItemCost(int itemID);
  static int GetItemMaxQuantity(int itemID);
};

}  // namespace nivalune
