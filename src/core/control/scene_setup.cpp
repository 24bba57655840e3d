// What the top bar and the hub show in each scene.

#include "core/control/run_hud.h"
#include "core/game_control.h"
#include "core/links.h"
#include "core/tables/tunables.h"
#include "engine/platform/services.h"
#include "engine/scene/object.h"

namespace nivalune {
namespace {

constexpr std::array kCutScenes = {"Intro", "Credits", "Ending", "GameOver", "Zorine", "Infinity"};
constexpr std::array kFullScreenScenes = {"AdventureEvent", "Battle", "CardBattle", "MainMenu"};
constexpr std::array kTopBarScenes = {"Girls",        "GirlsItself", "Chat",        "Run",
                                      "MarathonMode", "Shop",        "Achievements"};

// The tap that changed the scene must not also land in the new one.
constexpr float kHubTouchDelay = 0.1f;
constexpr float kChestTouchDelay = 0.25f;

// Brings the bar to a common starting state, so that the set-up for a scene need only name its
// differences. It has to run before SetUpTopBar, whose choices it would otherwise undo.
void ResetTopBar(TopBar& bar) {
  for (Object* part : {bar.replayButton, bar.otDetectorR, bar.otDetector, bar.kizunaBowOverlay,
                       bar.secretButton, bar.optionsButton, bar.kizunaChargeIcon}) {
    part->Hide();
  }
  for (Object* part : {bar.backButton, bar.bagImage, bar.bagButtonOpen, bar.bagButtonClose}) {
    part->Show();
  }
  HideRunHud(bar);
}

void SetUpChatBar(TopBar& bar) {
  const GameControl& gc = Gc();
  if (gc.selectedGirlID > kLevelsMade) return;
  // Ichika's own level, with its counter, opens only after the midtro.
  const bool ichika = gc.selectedGirlID == kIchikaID;
  // Ichika is held back only by the midtro; for the others, a talk with Vada or a running special
  // event keeps the replay button away.
  if (ichika ? !gc.gd.midtroShown : gc.talkingToVada || gc.spEventActive) return;
  bar.replayButton->Show();
  if (ichika || gc.gd.nItems[kItemCounter] == 1) bar.ActivateOTR();
}

void SetUpTopBar(TopBar& bar, std::string_view scene, bool hub) {
  bar.shopButton->SetActive((hub || scene == "MarathonMode") && Gd().eventsDone[kStoryRunDone]);
  bar.UpdateGold();
  bar.UpdateLives();
  if (hub) {
    if (Gd().kizunaBow) bar.ShowKizunaChargeIcon();
    bar.backButton->Hide();
    bar.optionsButton->Show();
  } else if (scene == "Chat") {
    SetUpChatBar(bar);
  } else if (scene == "Run") {
    SetUpRunHud(bar);
  }
}

void ReplayRewards(FlyIns& flyIns) {
  // Cleared first, so that items left from an earlier flight do not mix with the queues started
  // below.
  flyIns.DestroySmallItems();
  flyIns.AddStuffToBag();
  flyIns.AddLife();
  flyIns.AddGold();
}

Routine HoldTouches(float seconds) {
  Gc().touchDelayed = true;
  co_await Seconds(seconds);
  Gc().touchDelayed = false;
}

}  // namespace

void GameControl::SetupScene(std::string_view scene) {
  if (TopBar::current) ResetTopBar(*TopBar::current);
  if (HubLink::current) HubLink::current->HideTipTexts();
  const bool cutScene = Contains(kCutScenes, scene);
  GetServices().device.keepAwake = cutScene;

  const bool withTopBar = Contains(kTopBarScenes, scene);
  // A scene in none of the three lists, such as a loading step, leaves the hub and the top UI as
  // they were. By now its bar has still been reset and its keepAwake turned off.
  if (!withTopBar && !cutScene && !Contains(kFullScreenScenes, scene)) return;
  const bool hub = scene == "Girls" || scene == "GirlsItself";
  if (HubLink::current) HubLink::current->SetHubVisible(hub);
  // Cut scenes and full-screen scenes get this far too, since this is what hides the top UI for
  // them.
  if (topUI) topUI->SetActive(withTopBar);
  if (scene == "AdventureEvent") DelayTouch(kChestTouchDelay);
  if (!withTopBar) return;

  if (bagPanelOpen && BagLink::current) BagLink::current->CloseBag();
  if (TopBar::current) SetUpTopBar(*TopBar::current, scene, hub);
  // GirlsItself shows the hub as Girls does, but it neither replays the rewards nor sets up the
  // collection.
  if (FlyIns::current && scene != "GirlsItself") ReplayRewards(*FlyIns::current);
  if (HubLink::current && scene == "Girls") {
    // The hold is started before the collection is built, so touches are already off when the
    // girls appear.
    DelayTouch(kHubTouchDelay);
    HubLink::current->SetupCollection();
  }
}

void GameControl::DelayTouch(float delaySecs) { StartRoutine(HoldTouches(delaySecs)); }

}  // namespace nivalune
