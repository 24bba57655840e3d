/*
 * Writes each win or loss into the game record at once, while prizes also wait in queues on the
 * controller until ShowRewards plays them.
 */
#include "core/control/prizes.h"

#include "core/game_control.h"
#include "core/links.h"
#include "core/rules/progress.h"

namespace nivalune {

void GiveItem(int itemID) {
  const bool life = itemID == kItemExtraLife;
  // An extra life is counted in nLives and never in nItems.
  ++(life ? Gd().nLives : Gd().nItems[itemID]);
  (life ? Gc().addToLives : Gc().addToBag).push_back(itemID);
}

void GiveGold(int amount) {
  Gd().nGold += amount;
  // A negative amount still lowers the gold, but nothing flies in.
  if (amount > 0) Gc().addToGold.push_back(amount);
}

void ShowRewards() {
  if (TopBar* bar = TopBar::current) {
    bar->UpdateGold();
    bar->UpdateLives();
    bar->UpdateBagItems();
  }
  if (FlyIns* flyIns = FlyIns::current) {
    flyIns->AddStuffToBag();
    flyIns->AddLife();
    flyIns->AddGold();
  }
}

void CaptureGirl(int girlID) {
  Gd().reelStatus[GirlSlot(girlID)] = kReelStatusReel;
  Gc().GirlCapturedReturnAccessories(girlID);
}

bool LoseLifeOrGirl(int girlID) {
  if (TakeLife(Gd())) return true;
  CaptureGirl(girlID);
  return false;
}

}  // namespace nivalune
