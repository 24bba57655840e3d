/*
 * Drives one bar that serves two purposes: the share of a level's items found, and the adventure
 * time out of kAdventureTimeMax. Every change of the fill passes through SetFill, which also
 * decides whether the bar blinks.
 */
#include "hub/grid/bar_controller.h"

#include <fmt/format.h>

#include "core/effects/blinks.h"
#include "core/game_control.h"
#include "core/tables/level_data.h"
#include "core/tables/tunables.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub/rules/item_use.h"

namespace nivalune {
namespace {

// Points a frame.
constexpr float kFillStep = 2;
constexpr float kDrainStep = 5;

}  // namespace

void BarController::InitializeAdvBar() {
  // A fill still under way would overwrite the new amount on its next frame.
  StopAllRoutines();
  const int total = LevelData::ItemsPlaced(girlID);
  const int found = static_cast<int>(Gd().levelItemsCollected[girlID].size());
  icon->object().SetActive(total > 0);
  // With nothing to find, the bar is left as it stands.
  if (total <= 0) return itemsPercentText->object().Hide();
  ChangeAdvBar(Gd().girlKHS[girlID]);
  SetFill(found < total ? static_cast<float>(found) / total : 1);

  // Ichika's level opens late in the story, so she is not nagged about it.
  const bool showPercent = found < total && (girlID != kIchikaID || found > 0);
  itemsPercentText->object().SetActive(showPercent);
  // Rounded to the nearest whole number: 7 of 9 items is 77.8 and shows as 78%.
  if (showPercent) itemsPercentText->text = fmt::format("{}%", std::lrint(100. * found / total));
}

void BarController::ChangeAdvBar(int toItemID) {
  icon->sprite = FindSprite(ItemPicName(IsKneeHigh(toItemID) ? toItemID : kItemBlackKneeHigh));
}

void BarController::RefreshAdvBar(int oldAdvTime, int newAdvTime) {
  StopAllRoutines();
  StartRoutine(LerpAdvBar(oldAdvTime, newAdvTime));
}

void BarController::UpdateAdvBar(int amount) {
  // Relative to the present fill, so a negative amount drains it; the clamp keeps the result
  // between 0 and 1.
  SetFill(Clamp01(bar->fillAmount + static_cast<float>(amount) / kAdventureTimeMax));
}

Routine BarController::LerpAdvBar(int from, int to) {
  // Ends because MoveTowards lands exactly on the target. From 10 to 15 the steps are 12, 14, 15;
  // from 15 to 4 they are 10, 5, 4. Equal ends draw nothing.
  for (float time = from; time != to;) {
    time = MoveTowards(time, to, to > from ? kFillStep : kDrainStep);
    SetFill(time / kAdventureTimeMax);
    co_await NextFrame();
  }
}

void BarController::SetFill(float amount) {
  bar->fillAmount = amount;
  bar->object().Need<BlinkingImage>().SetEnabled(amount < 1);
  // Blinking may stop partway through a change of colour, so a full bar is set back to plain
  // white.
  if (amount >= 1) bar->color = kWhite;
}

}  // namespace nivalune
