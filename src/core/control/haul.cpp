/*
 * Banks a level's gems and pickups in the record, and empties the gold and life stores that the
 * haul covers.
 */
#include "core/control/haul.h"

#include "core/control/run_hud.h"
#include "core/game_control.h"
#include "core/rules/progress.h"

namespace nivalune {

bool BankHaul(const RunnerLink::Haul& haul) {
  GameControl& gc = Gc();
  if (haul.gold <= 0 && haul.gems <= 0 && haul.lives <= 0) return false;
  if (haul.gold > 0) gc.collectedGoldStore = 0;
  if (haul.lives > 0) gc.collectedLivesStore = 0;
  if (haul.gems > 0) {
    gc.gd.nItems[kItemLapisLazuli] += haul.gems;
    // One entry for each gem: three gems queue three fly-ins.
    gc.addToBag.insert(gc.addToBag.end(), haul.gems, kItemLapisLazuli);
    DeactivateBag();
  }
  BankLevelItems(gc.gd, gc.selectedGirlID, haul.pickups);
  return true;
}

}  // namespace nivalune
