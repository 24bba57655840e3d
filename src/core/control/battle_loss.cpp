/*
 * Takes a life while any are left; otherwise sets the girl's slot back to kReelStatusReel and has
 * GameControl return her accessories.
 */
#include "core/control/battle_loss.h"

#include "core/game_control.h"

namespace nivalune {

bool PayForLostBattle(int girlID) {
  if (Gd().nLives > 0) {
    --Gd().nLives;
    return false;
  }
  Gd().reelStatus[GirlSlot(girlID)] = kReelStatusReel;
  Gc().GirlCapturedReturnAccessories(girlID);
  return true;
}

}  // namespace nivalune
