// The tips that lead a player through chapter 2, and the hint at the final level.

#include "core/game_control.h"
#include "core/rules/progress.h"
#include "core/tables/tunables.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "hub/bag/item_controller.h"
#include "hub/grid/collection_controller.h"
#include "hub/grid/girl_manager.h"
#include "hub/grid/tip.h"
#include "hub/rules/spin.h"

namespace nivalune {
namespace {

constexpr int kFirstSpinReel = 2;
constexpr float kGemsTipDelay = 1;

constexpr const char* kAdventureTip = "Tap to\nAdventure!";
constexpr const char* kChatTip = "Tap to Chat!";
constexpr const char* kOpenTip = "Tap to Open!";
constexpr const char* kPlayTip = "Tap to\nPlay Level!";

int StatusOf(int girlID) { return Gd().reelStatus[GirlSlot(girlID)]; }
bool InHub() { return engine().stage.sceneName() == "Girls"; }

}  // namespace

void CollectionController::HideTipTexts() {
  tipText1->Hide();
  tipText2->Hide();
  kizunaTipText->Hide();
}

// The flag is set even if neither tip finds its target, because TutorialTipOf needs it to take up
// the tips at later spins.
void CollectionController::ActivateTipText() {
  if (GirlManager* ichika = Girl(kIchikaID)) {
    tipText1->Show(ichika->adventureButton->object(), kAdventureTip);
  }
  Object* reel = SlotObject(kFirstSpinReel);
  if (reel && StatusOf(kFirstSpinReel) == kReelStatusReel) tipText2->Show(*reel, "Tap to\nSpin!");
  doingTutorials = true;
}

// The tip at the first reel and the tutorial flag are left as they are.
void CollectionController::DeactivateTipText() { tipText1->Hide(); }

// Before the story run the tip leads to Airi, and the stage plays no part. Afterwards it leads to
// the gems, as long as none was used on the lesson reel and that reel has neither door nor girl.
void CollectionController::ActivateGemsTipText(int stage) {
  if (!Gd().eventsDone[kStoryRunDone]) {
    PointAtAiri();
  } else if (Gd().nLapisUsed[kGemLessonReel] == 0 && StatusOf(kGemLessonReel) == kReelStatusReel &&
             InHub()) {
    PointAtGems(stage);
  }
  doingGemsTutorials = true;
}

// Follows Airi's slot through its states: a reel to spin, a door to play for or open, then the
// girl herself. She is pointed at for an adventure if she has the time for one, otherwise for a
// chat.
void CollectionController::PointAtAiri() {
  Object* slot = SlotObject(kAiriID);
  if (!slot) return;
  if (GirlManager* airi = Girl(kAiriID)) {
    const bool rested = Gd().girlAdventureTime[kAiriID] >= kAdventureTimeCost;
    tipText1->Show((rested ? airi->adventureButton : airi->chatButton)->object(),
                   rested ? kAdventureTip : kChatTip);
  } else if (StatusOf(kAiriID) == kReelStatusDoor) {
    tipText1->Show(*slot, Gd().doorUnlocked[GirlSlot(kAiriID)] ? kOpenTip : kPlayTip);
  } else {
    tipText1->Show(*slot, "Tap to Spin!");
  }
}

// Works from what is on the screen rather than from the stage alone. A closed bag comes first
// whatever the stage; then stage 3 points at the reel, and stage 2 or the special items page at
// the gem. On other pages the tip leads to the next page.
void CollectionController::PointAtGems(int stage) {
  const ItemController* bag = ItemController::instance;
  Object* reel = SlotObject(kGemLessonReel);
  if (!TopBar::current || !bag || !reel) return;
  if (!Gc().bagPanelOpen) {
    tipText1->Show(*TopBar::current->bagButtonOpen, kOpenTip);
  } else if (stage == 3) {
    tipText1->Show(*reel, "Tap Reel to\nUse Gems!");
  } else if (stage == 2 || Gc().currentContainer == kBagPageSpecialItems) {
    tipText1->Show(*bag->items[kItemLapisLazuli].object, "Tap Gem\nto Select!");
  } else {
    tipText1->Show(*bag->pages[Gc().currentContainer].nextButton, "Tap!");
  }
}

// Seeing the lesson panel is part of the condition, and one gem used on the lesson reel ends it
// for good.
bool CollectionController::IsGemTutorialDue() const {
  return Gd().eventsDone[kStoryRunDone] && Gd().nLapisUsed[kGemLessonReel] == 0 &&
         Gd().gameLevelReached == kChapterAssembly && Gc().reel7PanelShown;
}

Routine CollectionController::DelayActivateGemsTipText() {
  co_await Seconds(kGemsTipDelay);
  // The player may have left the hub during the wait, so the scene is checked again.
  if (InHub()) ActivateGemsTipText(1);
}

// Does nothing until the girls found equal the number of slots, nor after the game is cleared.
void CollectionController::KizunaTipTextCheck() {
  if (Gd().gameClear || TotalGirlsFound(Gd()) != kSlots) return;
  kizunaTipText->Show();
  // An old save can have every girl without ever having had a story run.
  finalButton->Show();
}

// Null means that no tutorial tip belongs to this girl now, which is so for every girl outside the
// one chapter. The first reel has the second tip and Airi the first, each only once its own
// tutorial has begun.
Tip* CollectionController::TutorialTipOf(int girlID) const {
  if (Gc().GetGameLevel() != kChapterAssembly) return nullptr;
  if (girlID == kFirstSpinReel && doingTutorials) return tipText2;
  return girlID == kAiriID && doingGemsTutorials ? tipText1.get() : nullptr;
}

void CollectionController::TipAfterSpinStart(int girlID) {
  if (Tip* tip = TutorialTipOf(girlID)) tip->Hide();
}

// Points the hidden tip at what the spin left behind: the girl's chat button, the door to play
// for, or the same reel again after a miss.
void CollectionController::TipAfterSpin(int girlID) {
  Tip* tip = TutorialTipOf(girlID);
  if (!tip) return;
  if (GirlManager* girl = Girl(girlID)) return tip->Show(girl->chatButton->object(), kChatTip);
  tip->Show(*SlotObject(girlID),
            StatusOf(girlID) == kReelStatusDoor ? kPlayTip : "Tap to\nSpin Again!");
}

// A tip that is no longer active isn't brought back; one still showing moves from the adventure to
// the chat.
void CollectionController::TipAfterLastAdventure(int girlID) {
  const bool tutor = girlID == kIchikaID || (girlID == kAiriID && doingGemsTutorials);
  if (tutor && Gd().gameLevelReached == kChapterAssembly && tipText1->active()) {
    tipText1->Show(Girl(girlID)->chatButton->object(), "Tap to\nChat!");
  }
}

}  // namespace nivalune
