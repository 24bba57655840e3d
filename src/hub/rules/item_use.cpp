/*
 * Holds the rules for giving an item to a girl: ItemRefusal gives the reason to turn it down, and
 * FulfilWish checks whether it completes her special event. Both use the same table of role
 * wishes, so the role item she refuses at first is the one that later counts. FulfilWish reads
 * what she wears, so it has to run after the item has been put on.
 */
#include "hub/rules/item_use.h"

#include <fmt/format.h>

#include "core/tables/girl_data.h"
#include "core/tables/tunables.h"

namespace nivalune {
namespace {

constexpr int kAnySocks = -1;
constexpr int kAllAccessories = 3;

// She refuses the role until she has wished for it.
struct RoleWish {
  int girlID, roleItem, socks;
};
constexpr RoleWish kRoleWishes[] = {{11, kItemSword, kAnySocks},
                                    {13, kItemMic, kAnySocks},
                                    {49, kItemSword, kItemBuckleKneeHigh},
                                    {54, kItemWand, kItemRibbonKneeHigh},
                                    {68, kItemWand, kItemLaceKneeHigh}};

const RoleWish* RoleWishOf(int girlID) {
  const auto wish = std::ranges::find(kRoleWishes, girlID, &RoleWish::girlID);
  return wish == std::end(kRoleWishes) ? nullptr : wish;
}

// The flags stay in the save record, so the three pairs may be tried in any order and at different
// times.
bool TryOnSocks(GameData& gd, int itemID) {
  gd.mayuTriedBuckle |= itemID == kItemBuckleKneeHigh;
  gd.mayuTriedRibbon |= itemID == kItemRibbonKneeHigh;
  gd.mayuTriedLace |= itemID == kItemLaceKneeHigh;
  return gd.mayuTriedBuckle && gd.mayuTriedRibbon && gd.mayuTriedLace;
}

bool MeetsWish(GameData& gd, int girlID, int itemID) {
  if (const RoleWish* wish = RoleWishOf(girlID)) {
    // The role item and the socks may come in either order, and the second one completes the wish.
    // Girl 49 given the sword first fails on her socks; the buckle pair then passes all three
    // tests.
    return (itemID == wish->roleItem || itemID == wish->socks) &&
           gd.girlEquipment[girlID] == wish->roleItem &&
           (wish->socks == kAnySocks || gd.girlKHS[girlID] == wish->socks);
  }
  switch (girlID) {
    case 7:
      return itemID == kItemLuckyRibbon;
    case 16:
      return IsAccessory(itemID) && gd.girlAccessories[girlID].size() == kAllAccessories;
    case 26:
      return itemID == kItemCatEars && gd.catEarsPurchased;
    case 48:
      return IsKneeHigh(itemID) && TryOnSocks(gd, itemID);
    default:
      return false;
  }
}

}  // namespace

std::string ItemPicName(int itemID) { return fmt::format("Items/{:02}", itemID); }

std::optional<Refusal> ItemRefusal(const GameData& gd, int girlID, int itemID) {
  if (IsRoleItem(itemID) || IsKneeHigh(itemID)) {
    if (gd.girlChatsRead[girlID] < 1) return Refusal{"Chat first!"};
    if (gd.girlEquipment[girlID] == itemID) return Refusal{"Already equipped!"};
    if (gd.girlKHS[girlID] == itemID) return Refusal{"Already worn!"};
  }
  const RoleWish* wish = RoleWishOf(girlID);
  // She refuses only while the event has no status at all; any later status lets the item through.
  if (wish && wish->roleItem == itemID && gd.specialEventStatus[girlID] == kSpecialEventNone) {
    return Refusal{GirlData::GetGirlName(girlID) + " refuses!"};
  }
  if (itemID == kItemAdvTimePotion && gd.girlAdventureTime[girlID] >= kAdventureTimeMax) {
    return Refusal{"Can't use. Adv. time already maxed.", 2};
  }
  if (itemID == kItemLapisLazuli) return Refusal{"Use on a reel, not girl.", 2};
  if (itemID == kItemKizunaBow) {
    if (gd.kizunaCharge < kKizunaCost) return Refusal{"No Arrows! Try Later.", 2};
    if (gd.girlFriendStatus[girlID] == kFriendStatusLinked) {
      return Refusal{"Kizuna friend already found!", 2};
    }
  }
  return {};
}

bool FulfilWish(GameData& gd, int girlID, int itemID) {
  int& status = gd.specialEventStatus[girlID];
  // The status is tested first because MeetsWish records the socks girl 48 tries on: a pair tried
  // before her event is unlocked does not count. A wish already fulfilled gives false, so it is
  // reported once.
  if (status != kSpecialEventUnlocked || !MeetsWish(gd, girlID, itemID)) return false;
  status = kSpecialEventFulfilled;
  return true;
}

}  // namespace nivalune
