/*
 * Shows the save record's and the controller's figures in the top bar, the item counters and the
 * time displays. It registers as TopBar::current, through which code such as the shop asks for a
 * refresh. The update methods copy values as they stand, so callers change the record first.
 * FlashLevelTime does more: it also stores a new best time and may set off a cheer.
 */
#include "hub/ui_manager.h"

#include <fmt/format.h>

#include "core/effects/pulses.h"
#include "core/game_control.h"
#include "core/rules/marathon_modes.h"
#include "core/rules/progress.h"
#include "core/tables/colors.h"
#include "core/tables/girl_data.h"
#include "core/tables/level_data.h"
#include "core/tables/tunables.h"
#include "core/text/format.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub/bag/item_controller.h"

namespace nivalune {
namespace {

// The counter moves left to make room for a total of two digits.
constexpr float kShortCounterX = -51;
constexpr float kLongCounterX = -59;

// She cheers one time in seven, and more often for each lucky thing she wears.
constexpr int kCheerOdds = 7;
// One charm makes it one time in five, both one in three.
constexpr int kCheerOddsPerCharm = 2;
constexpr const char* kCheers[] = {"Faito!", "Gambare!", "Ikeru yo!"};
constexpr const char* kFinishCheer = "Otsukare!";

// The old pulse is stopped first, so icons landing in quick succession do not leave several pulses
// running on one counter. The handle is kept in the controller.
void Restart(RoutineHandle& running, Pulser& pulser) {
  running.Stop();
  running = Gc().StartRoutine(pulser.Pulse());
}

// A total of 0 counts as complete.
Color CounterColor(int got, int total) { return got < total ? kWhite : kOpenDoorGreenColor; }

Color SplitColor(int time, int recordSplit) {
  // A split of 0 means there is no record to compare with. Against a split of 60, a time of 55
  // gets the green, 65 the losing colour and 60 stays white.
  if (recordSplit == 0 || time == recordSplit) return kWhite;
  return time < recordSplit ? kDragonGreenChatColor : kLoseGoldColor;
}

}  // namespace

void UIManager::OnCreate() {
  // Only the first manager registers; a later one destroys itself.
  if (uim) return object().Destroy();
  uim = this;
  TopBar::current.Register(*this);
}

void UIManager::OnStart() {
  UpdateGold();
  UpdateLives();
}

void UIManager::UpdateGold() { goldText->text = FormatN0(Gd().nGold); }

void UIManager::UpdateLives() { livesText->text = FormatN0(Gd().nLives); }

void UIManager::PulseGold() { Restart(Gc().currentGoldPulseCo, *goldIconPulse); }

void UIManager::PulseLives() { Restart(Gc().currentHeartPulseCo, *livesIconPulse); }

void UIManager::UpdateBagItems() { ItemController::instance->Refresh(); }

void UIManager::ShowKizunaChargeIcon() {
  const int found = TotalGirlsFound(Gd());
  // With 37 girls found it reads 36%.
  kizunaChargeIcon->Show();
  // The bow is charged by pairs.
  kizunaChargeIcon->children()[0]->Need<Text>().text = fmt::format("{}%", found - found % 2);
  kizunaChargeIcon->children()[1]->SetActive(found >= kAllGirls);
}

void UIManager::ShowItemCounter(int got, int total) {
  // Sets the colour of both texts, even for a level without items. The count is then blanked, so
  // "No Items" stands alone in the colour of a finished counter.
  UpdateOTGotItems(got, total);
  if (total == 0) otGotItems->text.clear();
  otTotalItems->text = total == 0 ? "No Items" : fmt::format("/{}", total);
  otTotalItems->style.align = total == 0 ? Align::kCenter : Align::kLeft;
  const float x = total < 10 ? kShortCounterX : kLongCounterX;
  otLabel->object().position.x = otGotItems->object().position.x = x;
  // The total follows the count directly; without a count it has the whole line.
  otTotalItems->object().position.x = total == 0 ? x : x + otGotItems->widget().size.x;
  otDetector->Show();
}

// Changes only the count and the colours; the total keeps the text that ShowItemCounter gave it.
void UIManager::UpdateOTGotItems(int got, int total) {
  otGotItems->text = std::to_string(got);
  otGotItems->color = otTotalItems->color = CounterColor(got, total);
}

void UIManager::ActivateOTR() {
  const int level = Gc().selectedGirlID;
  const int total = LevelData::ItemsPlaced(level);
  // The final level and levels without items get no counter here, whereas ShowItemCounter has a
  // text for an empty level.
  if (level == kFinalLevel || total <= 0) return;
  const int got = static_cast<int>(Gd().levelItemsCollected[level].size());
  otGotItemsR->color = CounterColor(got, total);
  otGotItemsR->text = fmt::format("{}/{}", got, total);
  otDetectorR->Show();
}

void UIManager::UpdateMaraTimes() { maraTimeText->text = FormatTime(Gc().currentMaraTime, true); }

void UIManager::UpdateFinalTime() { finalTimeText->text = FormatTime(Gc().currentFinalTime, true); }

bool UIManager::FlashLevelTime() {
  GameControl& gc = Gc();
  const int level = gc.selectedGirlID;
  const int time = gc.currentLevelTimes[LevelIndex(level)];
  // Read before `best` is overwritten below, so the time shown for comparison is the one that
  // stood when the level ended.
  const int recordSplit = BestLevelTimeForMode(gc.gd, gc.marathonMode, level);
  // A reference into the save record: assigning to it changes the stored time.
  int& best = gc.gd.bestLevelTimes[LevelIndex(level)];
  // A stored 0 means no time yet, so a first finish is a new best. Equalling the old time is not.
  const bool newBest = best == 0 || time < best;

  levelTimeText->text = FormatTime(time, false);
  // A new best keeps its own colour even when it is slower than the mode's split.
  levelTimeText->color = newBest ? kLockedDoorGoldColor : SplitColor(time, recordSplit);
  if (newBest) {
    best = time;
    gc.showNewPBIcon = true;
  } else {
    // Cheers are only for times that set no best, so the cheer and the new best icon are not set
    // off by the same finish.
    MaybeCheer(level);
  }
  if (recordSplit != 0) {
    bestLevelTimeFMText->text = FormatTime(recordSplit, false);
    bestLevelTimeFM->Show();
  }
  levelTime->Show();
  gc.DeactivateLevelTimeAndPBIcon();
  return newBest;
}

void UIManager::MaybeCheer(int level) {
  // The record's socks and accessories are looked up by this index, the picture below by the level
  // itself.
  const int girl = GirlIndex(level);
  const int charms = (Gd().girlKHS[girl] == kItemRibbonKneeHigh) +
                     Contains(Gd().girlAccessories[girl], kItemLuckyRibbon);
  Random& random = engine().random;
  if (random.Int(1, kCheerOdds - charms * kCheerOddsPerCharm) != 1) return;

  Gc().showCheerGirl = true;
  cheerGirlImage->sprite = FindSprite(GirlData::GirlPicName(level));
  // The level that ends the current marathon mode has a cheer of its own; the others draw one of
  // three.
  const bool finish = level == MarathonFinishLevel(Gc().marathonMode);
  cheerText->text = fmt::format("\"{}\"", finish ? kFinishCheer : random.Pick(kCheers));
}

}  // namespace nivalune
