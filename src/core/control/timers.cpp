// The slow clocks, which run on the controller so that they outlive every scene.

#include "core/control/prizes.h"
#include "core/game_control.h"
#include "core/links.h"
#include "core/rules/daily.h"
#include "core/rules/progress.h"
#include "core/tables/tunables.h"
#include "engine/engine.h"
#include "engine/ui/text.h"

namespace nivalune {
namespace {

constexpr int kOmegaRewards[] = {
    kItemSword,          kItemMic,           kItemWand,        kItemBuckleKneeHigh,
    kItemRibbonKneeHigh, kItemLaceKneeHigh,  kItemCatEars,     kItemLuckyRibbon,
    kItemChoker,         kItemAdvTimePotion, kItemLapisLazuli, kItemExtraLife};
// With the bag open, nine ticks and the last wait below make a countdown of ten seconds; with it
// closed, the text changes after one.
constexpr int kCountdownTicks = 9;
constexpr float kBoostSwapTime = 2;

Routine CountDown(Ref<Text> text) {
  text->text = GetOTCountdownTime(Gd(), Gc().Now());
  if (Gc().bagPanelOpen) {
    text->style.align = Align::kLeft;
    for (int tick = 0; tick < kCountdownTicks; ++tick) {
      co_await RealSeconds(1);
      // The text can be destroyed during a wait, so the reference is tested after each one.
      if (text) text->text = GetOTCountdownTime(Gd(), Gc().Now());
    }
  }
  co_await RealSeconds(1);
  if (!text) co_return;
  text->style.align = Align::kRight;
  text->text = Gc().CanUseOmegaTools() ? "Ready!" : "...";
}

Routine SwapImages(Ref<Object> box, Ref<Object> first, Ref<Object> second) {
  while (box->active()) {
    co_await Seconds(kBoostSwapTime);
    if (!box) co_return;
    // The first image takes the second's state and the second then flips, so after one swap
    // exactly one is shown, even if both began visible.
    first->SetActive(second->active());
    second->SetActive(!second->active());
  }
}

}  // namespace

// Neither timer saves: the next save of any kind takes their points along.
Routine GameControl::AdvTimeCheck() {
  for (;;) {
    co_await RealSeconds(kAdventureTimeCheckInterval);
    for (int girl = 0; girl < kTotalNumberOfGirls; ++girl) {
      // A girl at the maximum is passed over, and her last time stays at the moment she gained her
      // latest point.
      if (!IsGirlFound(gd, girl) || gd.girlAdventureTime[girl] >= kAdventureTimeMax) continue;
      ++gd.girlAdventureTime[girl];
      gd.girlLastAdventureTime[girl] = Now();
    }
  }
}

Routine GameControl::KizunaChargeCheck() {
  for (;;) {
    co_await RealSeconds(kKizunaChargeCheckInterval);
    // A full charge does not end the routine, so charging resumes by itself once some is spent.
    if (gd.kizunaCharge >= kKizunaChargeMax) continue;
    ++gd.kizunaCharge;
    gd.kizunaChargeLastUpdated = Now();
    // The bag is redrawn only when another use becomes affordable: were the cost 10, at 10, 20 and
    // 30.
    if (gd.kizunaCharge % kKizunaCost == 0 && TopBar::current) TopBar::current->UpdateBagItems();
  }
}

void GameControl::StartKizunaChargeCheck() {
  // A second routine beside the first would charge at double speed.
  if (!kizunaChargeCheckCo_.running()) kizunaChargeCheckCo_ = StartRoutine(KizunaChargeCheck());
}

bool GameControl::CanTalkToVada() const { return nivalune::CanTalkToVada(gd, Now()); }

bool GameControl::CanUseOmegaTools() const { return nivalune::CanUseOmegaTools(gd, Now()); }

int GameControl::AwardOmegaItem() {
  const int item = engine().random.Pick(kOmegaRewards);
  // Fills the queue that ShowRewards plays below, and the save comes last so that it holds both
  // the item and the time of use.
  GiveItem(item);
  gd.lastUsedOmegaToolsTime = Now();
  gd.omegaToolsUsed = true;
  ShowRewards();
  Save();
  return item;
}

void GameControl::DoOmegaCountdown(Object& item15) {
  // Two countdowns must not write to the same text, so the earlier one ends first.
  omegaCountdownCo.Stop();
  omegaCountdownCo = StartRoutine(CountDown(item15.Child("QuantityCanvas/ItemTotal").Need<Text>()));
}

void GameControl::AlternateBoostImages(Object& boostBox, Object& boostImage1, Object& boostImage2) {
  StartRoutine(SwapImages(boostBox, boostImage1, boostImage2));
}

}  // namespace nivalune
