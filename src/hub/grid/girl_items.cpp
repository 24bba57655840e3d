// The bag's items, used on a girl. What she takes off goes back into the bag.

#include "core/audio/sound_manager.h"
#include "core/game_control.h"
#include "core/tables/colors.h"
#include "core/tables/tunables.h"
#include "hub/bag/item_controller.h"
#include "hub/grid/bar_controller.h"
#include "hub/grid/collection_controller.h"
#include "hub/grid/error_panel.h"
#include "hub/grid/girl_manager.h"
#include "hub/grid/kizuna_pairing.h"
#include "hub/rules/item_use.h"

namespace nivalune {

// Applies an item to her, with the refusal checked before anything changes. The bow and the two
// ways of taking accessories off return early, so they neither fulfil a wish nor reach UseUp. The
// other branches change the record but leave the new item's own count to UseUp at the end.
void GirlManager::UseItem(int itemID) {
  GameData& gd = Gd();
  if (const auto refusal = ItemRefusal(gd, girlID, itemID)) return errorPanel->DoError(*refusal);
  if (itemID == kItemKizunaBow) return AimKizunaBow(*this);
  if (itemID == kItemTakeOffAllAccessories) return DeselectAccessories();
  // Comes before the stock check, since the bag may hold none of an item when she wears the last
  // one.
  if (Contains(gd.girlAccessories[girlID], itemID)) return DeselectSingleAccessory(itemID);
  // The upper bound matters too: a higher ID would fall through to QuaffPotion below.
  if (itemID > kItemAdvTimePotion || gd.nItems[itemID] <= 0) return;

  if (IsRoleItem(itemID)) {
    ChangeEquipment(itemID);
  } else if (IsKneeHigh(itemID)) {
    ChangeKHS(itemID);
  } else if (IsAccessory(itemID)) {
    PutOnAccessory(itemID);
  } else {
    QuaffPotion();
  }
  if (FulfilWish(gd, girlID, itemID)) CollectionController::instance->LaunchStar();
  ItemController::instance->UseUp(itemID);
}

// The exchange hands back the old item, which goes to the bag. If she holds item 3 and gets item
// 5, her equipment becomes 5 and nItems[3] grows by one.
void GirlManager::ChangeEquipment(int itemID) {
  ++Gd().nItems[std::exchange(Gd().girlEquipment[girlID], itemID)];
  PlaySound(Sound::swish);
  Dress();
  StartEquipAnimation();
}

void GirlManager::ChangeKHS(int itemID) {
  ++Gd().nItems[std::exchange(Gd().girlKHS[girlID], itemID)];
  PlaySound(Sound::slideOn);
  adventureBar->ChangeAdvBar(itemID);
}

void GirlManager::PutOnAccessory(int itemID) {
  Gd().girlAccessories[girlID].push_back(itemID);
  PlaySound(Sound::putOn);
  Dress();
}

void GirlManager::DeselectSingleAccessory(int itemID) {
  // std::erase returns how many it removed, so the bag gains exactly what she wore.
  Gd().nItems[itemID] += static_cast<int>(std::erase(Gd().girlAccessories[girlID], itemID));
  Dress();
  ItemController::instance->Refresh();
  // UseItem returns straight after this, so the bag's refresh and the save are done here.
  Gc().Save();
}

void GirlManager::DeselectAccessories() {
  // Empties her list and keeps the old one to count back into the bag. If she wore nothing, there
  // is no sound and no save.
  const std::vector<int> worn = std::exchange(Gd().girlAccessories[girlID], {});
  if (worn.empty()) return;
  for (const int itemID : worn) ++Gd().nItems[itemID];
  PlaySound(Sound::takeOff);
  Dress();
  ItemController::instance->Refresh();
  Gc().Save();
}

void GirlManager::QuaffPotion() {
  // Fills her time up rather than adding to it. The old value is kept for the bar to run from.
  const int oldAdvTime = std::exchange(Gd().girlAdventureTime[girlID], kAdventureTimeMax);
  PlaySound(Sound::powerUp);
  Flash(kPotionColor);
  adventureBar->RefreshAdvBar(oldAdvTime, kAdventureTimeMax);
  ShowHideChatBubble();
}

}  // namespace nivalune
