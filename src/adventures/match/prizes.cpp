#include "adventures/match/prizes.h"

#include "core/game_control.h"

namespace nivalune {

Prize PrizeTable::PrizeFor(int draw, int gold) const {
  if (draw > lastGold) {
    for (const Row& row : rows) {
      if (draw <= row.lastDraw) return {.itemID = row.itemID};
    }
  }
  return {.gold = gold};
}

void PayPrize(const Prize& prize) {
  GameControl& gc = Gc();
  if (prize.gold > 0) {
    gc.gd.nGold += prize.gold;
    gc.addToGold.push_back(prize.gold);
  } else if (prize.itemID == kItemExtraLife) {
    ++gc.gd.nLives;
    gc.addToLives.push_back(kItemExtraLife);
  } else {
    ++gc.gd.nItems[prize.itemID];
    gc.addToBag.push_back(prize.itemID);
  }
}

}  // namespace nivalune
