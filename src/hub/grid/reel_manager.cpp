/*
 * Turns a tap on a reel into either a gem used on it or a spin. Tapped picks the path; a spin goes
 * through TrySpin, which checks the rules, to SpinReel, which rolls the result and starts the Spin
 * routine. Spin ends in StopReel, where the CollectionController puts a girl or a door in the
 * reel's place, or the reel offers another try. The routines keep no result of their own: the game
 * data holds it, and the labels are worked out from there.
 */
#include "hub/grid/reel_manager.h"

#include <fmt/format.h>

#include "core/audio/sound_manager.h"
#include "core/effects/blinks.h"
#include "core/effects/fades.h"
#include "core/game_control.h"
#include "core/tables/colors.h"
#include "core/tables/girl_data.h"
#include "core/tables/tunables.h"
#include "core/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub/bag/item_controller.h"
#include "hub/girl_profile_pic.h"
#include "hub/grid/collection_controller.h"
#include "hub/grid/error_panel.h"
#include "hub/motion.h"
#include "hub/panels/story_panels.h"
#include "hub/rules/spin.h"

namespace nivalune {
namespace {

constexpr int kSpinLoops = 5;
// A moe girl's reel spins on behind her cut-in.
constexpr int kMoeExtraLoops = 10;
constexpr float kLoopTime = 0.3f;
constexpr float kResultTime = 0.6f;
constexpr float kCountUpTime = 0.75f;
constexpr float kMissBubbleSize = 1.5f;
// By the spin's result.
constexpr const char* kResultFaces[] = {"Hub/reelMiss", "Hub/reelDoor", "Hub/reelGirl"};

// The extra part comes ready formatted, so that the count-up can colour it alone. A base of 30
// with "10%" and a total of 40 reads "40% (30% + 10%)".
std::string ChanceWords(DoorChance chance, std::string_view extra) {
  return fmt::format("Door Chance\n{}% ({}% + {})", chance.Total(), chance.base, extra);
}

// The gem is suggested only while the chance is below its cap, as Tapped refuses gems there.
const char* Consolation(int girlID) {
  if (engine().random.Int(0, 1) == 0) return "Unlucky. Try again!";
  const bool maxed = DoorChanceOf(Gd(), girlID).Total() == kMostDoorChance;
  return maxed ? "Never give up!" : "Try a Lapis Lazuli?";
}

}  // namespace

// The routines stop first, or a spin cut short could still change the face and deliver its result
// through StopReel. The labels fade back only if they are fading or not fully visible.
void ReelManager::ResetReel() {
  StopAllRoutines();
  face->sprite = FindSprite("Hub/reelIdle");
  if (labels->fading() || labels->object().Need<WidgetGroup>().alpha < 1) labels->ReverseFade();
  profilePic->object().SetActive(Gd().girlCaptured[girlID]);
  profilePic->Dress(girlID);
  SetDoorChanceText();
}

// Taps during a spin are dropped, so a reel can't be paid for twice at once. A selected gem of
// which none are left counts as no gem, and the tap spins.
void ReelManager::Tapped() {
  if (spinning()) return;
  const bool holdsGem = Gc().isItemSelected && Gc().selectedItemID == kItemLapisLazuli &&
                        Gd().nItems[kItemLapisLazuli] > 0;
  if (!holdsGem) return TrySpin();
  // A gem that would carry the total past the cap is refused and kept; one that lands exactly on
  // the cap is accepted.
  if (DoorChanceOf(Gd(), girlID).Total() + kChancePerGem > kMostDoorChance) {
    return errorPanel->DoError({"Door chance already maxed!", 2});
  }
  UseLapisLazuli();
}

void ReelManager::TrySpin() {
  GameControl& gc = Gc();
  CollectionController& hub = *CollectionController::instance;
  const int chapter = gc.GetGameLevel();
  // The lesson comes before the refusal check and costs nothing. Its flag is set as the panel
  // opens, so the next tap goes on to the spin; the gem tips wait for the same flag.
  if (NeedsGemLesson(gc.gd, girlID, chapter) && !gc.reel7PanelShown) {
    gc.reel7PanelShown = true;
    PlaySound(Sound::slowPopup);
    return hub.reel7Panel->Show();
  }
  if (const auto refusal = SpinRefusal(gc.gd, girlID, chapter, engine().random)) {
    return errorPanel->DoError(*refusal);
  }
  if (chapter == kChapterArrival) hub.introPanel->Need<IntroPanel>().ShowTapToChatTip();
  hub.TipAfterSpinStart(girlID);

  const int cost = GirlData::GetGirlData(girlID).spinCost;
  PlaySound(Sound::reelWhirl);
  // The gold is still undiminished while SpinReel runs, and the cost is passed along for its wait
  // panel check. Saving comes last, so that one save holds both the result and the payment.
  SpinReel(cost);
  gc.gd.nGold -= cost;
  TopBar::current->UpdateGold();
  gc.Save();
}

void ReelManager::SpinReel(int spinCost) {
  GameControl& gc = Gc();
  // The result also serves as the index into kResultFaces, so the two must keep the same order.
  const int result = SpinResultOf(ChancesOf(gc.gd, girlID), engine().random.Int(1, 1000));
  gc.gd.reelStatus[GirlSlot(girlID)] = result;
  gc.selectedGirlID = girlID;
  const bool won = result == kReelStatusGirl;
  const bool moe = won && Contains(kMoeGirls, girlID);
  if (won) {
    // Now rather than at the spin's end, which the player may never wait for.
    gc.gd.girlCaptured[girlID] = false;
    gc.gd.girlLastAdventureTime[girlID] = gc.Now();
    CollectionController::instance->KizunaTipTextCheck();
  }
  if (moe) {
    gc.DoMoeCutin(1);
  } else {
    gc.CheckToSeeIfWeShouldOpenWaitPanel(spinCost);
  }
  spin_ = StartRoutine(Spin(result, kSpinLoops + (moe ? kMoeExtraLoops : 0)));
}

Routine ReelManager::Spin(int result, int loops) {
  errorPanel->object().Hide();
  labels->DoFade();
  const std::vector<Sprite> frames = SpriteFrames("Hub/reelSpin");
  co_await Animate(loops * kLoopTime, [&](float t) {
    // The progress is stretched over all loops and wrapped. With 5 loops of 8 frames, halfway is
    // step 20, which is frame 4; at the end step 40 wraps to frame 0 instead of running past the
    // list.
    face->sprite = frames[static_cast<size_t>(t * loops * frames.size()) % frames.size()];
  });
  face->sprite = FindSprite(kResultFaces[result]);
  co_await Seconds(kResultTime);
  StopReel(result);
}

void ReelManager::StopReel(int result) {
  CollectionController& hub = *CollectionController::instance;
  if (result == kReelStatusGirl) {
    PlaySound(Sound::kotoHit);
    hub.RevealGirl(girlID);
  } else if (result == kReelStatusDoor) {
    PlaySound(Sound::smallWin);
    hub.MakeDoor(girlID);
  } else {
    // A missed reel can be spun again, so its labels return. They stay faded out when a girl or
    // door takes over.
    labels->ReverseFade();
    errorPanel->DoError({Consolation(girlID), kMissBubbleSize});
  }
  // This comes after the reveal because it looks for the girl now in the slot to choose what to
  // point at.
  hub.TipAfterSpin(girlID);
}

// The use is counted first, since both the text and the count-up start from the new chance. An
// earlier count-up is stopped so that two don't write to the same text.
void ReelManager::UseLapisLazuli() {
  ++Gd().nLapisUsed[girlID];
  PlaySound(Sound::powerUp2);
  SetDoorChanceText();
  countUp_.Stop();
  countUp_ = StartRoutine(CountUpChanceText());
  face->object().Need<ChangeSpriteColor>().Activate();
  ItemController::instance->UseUp(kItemLapisLazuli);
}

void ReelManager::SetDoorChanceText() {
  const DoorChance chance = DoorChanceOf(Gd(), girlID);
  chanceText->object().parent()->SetActive(chance.extra > 0);
  chanceText->text = ChanceWords(chance, fmt::format("{}%", chance.extra));
}

Routine ReelManager::CountUpChanceText() {
  const DoorChance chance = DoorChanceOf(Gd(), girlID);
  co_await Animate(kCountUpTime, [&](float t) {
    // Counts up to the new extra chance from just above the old one. If a gem worth 5 raises it
    // from 10 to 15, the text starts at 11 and reads 13 halfway.
    const int count = chance.extra - kChancePerGem + 1 + static_cast<int>(t * kChancePerGem);
    chanceText->text = ChanceWords(chance, Colored(fmt::format("{}%", count), kLightBlueHex));
  });
  SetDoorChanceText();
}

}  // namespace nivalune
