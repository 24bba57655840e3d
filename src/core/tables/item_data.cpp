/*
 * Answers what an item is called, how it is described, what it costs and how many may be held,
 * from one constant table indexed by item id. The two text getters first ask a shared check that
 * reads the live game data through Gd(), so their answer for the bow changes during play. The
 * price depends on the device, which is asked anew on each call. The ids go straight into the
 * table, so callers must pass 0 to 16.
 */
#include "core/tables/item_data.h"

#include "core/game_control.h"

namespace nivalune {
namespace {

// The rows below fill these fields by position. Swapping two of the int fields here would still
// compile and silently exchange their values in the whole table.
struct Item {
  const char* name;
  int desktopPrice;
  int touchPrice;
  // Zero in the same rows whose prices are zero.
  int holdLimit;
  const char* description;
};

// A row's position is its item id, so row 14 must stay the bow. A row put in the middle would
// renumber those after it, while saves keep the old numbers.
constexpr Item kItems[ItemData::kCount] = {
    {"Textbook", 0, 0, 0,
     "A Japanese high school textbook. Equip to become a JK and earn 50-200 gold per adventure."},
    {"Sword", 0, 0, 0,
     "A solid and sturdy one-handed sword of unknown origin. Equip to become a WARRIOR PRINCESS "
     "and earn 30-300 gold per adventure."},
    {"Mic", 0, 0, 0,
     "A black microphone that produces a crystal clear sound. Equip to become an IDOL and earn "
     "20-900 gold per adventure."},
    {"Wand", 0, 0, 0,
     "A mysterious wand of great power. Equip to become a MAGICIAL GIRL and earn 10-2000 gold per "
     "adventure."},
    {"Black Knee High", 0, 0, 0,
     "A black pair of knee high socks like cool girls in anime wear. No special powers but they "
     "look cute."},
    {"Buckle Knee High", 0, 0, 0,
     "A pair of knee high socks held up with buckles. They boost attack during battle."},
    {"Ribbon Knee High", 0, 0, 0,
     "A white pair of knee high socks with cute ribbons. They boost luck during the card battle by "
     "granting an extra card."},
    {"Lace Knee High", 0, 0, 0,
     "An expensive looking pair of lace knee high socks. They boost HP during battle."},
    {"Cat Ears", 300, 700, 99,
     "A pair of cat ears. They look super cute and bring out the 'meow' in you!"},
    {"Lucky Ribbon", 100, 300, 99,
     "A lucky hair ribbon. Your hair is important even in a realm beyond time!"},
    {"Choker", 200, 500, 99, "A cute choker with a heart design. Gotta look stylish!"},
    {"Take Off All Accessories", 0, 0, 0,
     "Removes a girl's cat ears, ribbon and choker accessories."},
    {"Adv. Time Potion", 1000, 1000, 999,
     "A mysterious green potion. Quaffing this fully restores a girl's adventure time bar. You can "
     "hold 999 in your pack."},
    {"Lapis Lazuli", 1000, 1000, 999,
     "A shiny blue gemstone. Using it on a reel reveals the chance of a door and permanently "
     "increases that chance by 5% up to a max. of 90%. You can hold 999."},
    {"Kizuna Bow", 0, 0, 0,
     "A great and mysterious bow. It has the ability to both connect girls and teleport them "
     "through and beyond time."},
    {"Item Counter", 26000, 26000, 1,
     "It doesn't show you where they are, but lets you see how many items are on each level."},
    {"Extra Life", 50, 1000, 999, "An extra life, also known in older games as a \"1UP\"."},
};

// A count other than exactly 1 keeps the secret. The count is read at the bow's own index, so the
// Extra Life, which has no entry in `nItems`, is not looked up there.
bool IsStillAMystery(int itemID) {
  return itemID == kItemKizunaBow && Gd().nItems[kItemKizunaBow] != 1;
}

}  // namespace

std::string ItemData::GetItemName(int itemID) {
  return IsStillAMystery(itemID) ? "?" : kItems[itemID].name;
}

std::string ItemData::GetItemDes(int itemID) {
  return IsStillAMystery(itemID) ? "???" : kItems[itemID].description;
}

int ItemData::GetItemCost(int itemID) {
  return Gc().IsDesktop() ? kItems[itemID].desktopPrice : kItems[itemID].touchPrice;
}

int ItemData::GetItemMaxQuantity(int itemID) { return kItems[itemID].holdLimit; }

}  // namespace nivalune
