/*
 * Runs the story panels that lie over the hub, and leads from them back to the grid, its tips or
 * another scene. StoryPanel gives the shared course: set a flag, fade in, wait, show the buttons,
 * and clear the flag when hidden. Its kinds change the words, the buttons or the way back, while
 * MidtroPanel and IntroPanel play timed sequences of their own.
 */
#include "hub/panels/story_panels.h"

#include "core/audio/sound_manager.h"
#include "core/effects/fades.h"
#include "core/game_control.h"
#include "core/navigation/change_scene.h"
#include "core/rules/progress.h"
#include "core/tables/tunables.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "hub/grid/collection_controller.h"
#include "hub/grid/girl_manager.h"
#include "hub/grid/tip.h"

namespace nivalune {
namespace {

FadeCanvasGroup& FadeOf(const Behaviour& panel) { return panel.object().Need<FadeCanvasGroup>(); }

}  // namespace

// flag_ names the GameControl member that belongs to this panel, so one pair of methods serves
// every kind of story panel.
void StoryPanel::OnEnable() {
  Gc().*flag_ = true;
  FadeOf(*this).DoFade();
  StartRoutine(AwaitButtons());
}

void StoryPanel::OnDisable() { Gc().*flag_ = false; }

Routine StoryPanel::AwaitButtons() {
  co_await Seconds(delay_);
  ShowButtons();
}

void StoryPanel::ShowButtons() { continueButton->Show(); }

void StoryPanel::ReturnToGame() {
  PlaySound(Sound::closePanel);
  object().Hide();
}

// The tips are set up while the panel is still open; they come into sight once it has closed and
// its flag is cleared.
void AdvTimePanel::ReturnToGame() {
  CollectionController::instance->ActivateTipText();
  StoryPanel::ReturnToGame();
}

// Before the story run the texts and Airi stay as the scene has them. Afterwards the hero
// remembers her advice alone, so she is hidden.
void Reel7Panel::OnCreate() {
  if (!Gd().eventsDone[kStoryRunDone]) return;
  heroText->text =
      "Hmmm, this is that reel Airi was talking about. What did she say again? Something about "
      "using lapis lazulis on it? Hmmm...";
  buttonText->text = "OK\n<size=\"19\">return to game</size>";
  airi->Hide();
}

void Reel7Panel::ReturnToGame() {
  CollectionController::instance->ActivateGemsTipText(1);
  StoryPanel::ReturnToGame();
}

void WaitPanel::OnCreate() {
  if (!Gc().IsDesktop()) return;
  heroText->text =
      "Hmmm, I'm low on gold. I chat to the girls, maybe they have some... Otherwise, I could "
      "return later when everyone's refreshed and ready to adventure again...";
}

// Until the story run is done, a found Airi is offered for an adventure if rested, or for a chat
// if not, never both. After it neither shows, and touch devices get the shop instead. Continuing
// and quitting are possible in every case.
void WaitPanel::ShowButtons() {
  const bool gemsGiven = Gd().eventsDone[kStoryRunDone];
  const bool airiCanHelp = !gemsGiven && IsGirlFound(Gd(), kAiriID);
  const bool rested = Gd().girlAdventureTime[kAiriID] >= kAdventureTimeCost;
  visitShopButton->SetActive(gemsGiven && Gc().IsTouch());
  talkToAiriButton->SetActive(airiCanHelp && !rested);
  advWithAiriButton->SetActive(airiCanHelp && rested);
  continueButton->Show();
  quitButton->Show();
}

void WaitPanel::VisitShop() {
  object().Hide();
  ChangeScene::MenuShopButtonPressed();
}

// The girl must be selected before the chat scene loads. Returning first hides the panel, which
// clears its flag.
void WaitPanel::ChatToAiri() {
  ReturnToGame();
  Gc().selectedGirlID = kAiriID;
  ChangeScene::LoadScene("Chat");
}

void WaitPanel::AdventureWithAiri() {
  ReturnToGame();
  if (GirlManager* airi = CollectionController::instance->Girl(kAiriID)) airi->DoAdventure();
}

void WaitPanel::QuitAndReturn() {
  PlaySound(Sound::backButton);
  object().Hide();
  ChangeScene::LoadScene("MainMenu");
}

void MidtroPanel::OnEnable() {
  Gc().doingMidtroPanel = true;
  StartRoutine(Play());
}

void MidtroPanel::OnDisable() { Gc().doingMidtroPanel = false; }

// Lasts 3 + 3 + 10 + 3 = 19 seconds. The three pictures are hidden first, as an earlier showing
// may have left them visible; the last one depends on whether Ichika's door is unlocked.
Routine MidtroPanel::Play() {
  prisonDoor->Hide();
  resolve->Hide();
  escaped->Hide();
  FadeOf(*this).DoFade();
  co_await Seconds(3);
  prisonDoor->Show();
  co_await Seconds(3);
  (Gd().doorUnlocked[GirlSlot(kIchikaID)] ? escaped : resolve)->Show();
  co_await Seconds(10);
  FadeOf(*this).ReverseFade();
  co_await Seconds(3);
  object().Hide();
}

void IntroPanel::OnEnable() { StartRoutine(Greet()); }

// The spin tip comes after 14 seconds, and is left out if the slot isn't there.
Routine IntroPanel::Greet() {
  greeting->Show();
  secondLine->Hide();
  tip->Hide();
  FadeOf(*this).DoFade();
  co_await Seconds(5);
  secondLine->Show();
  co_await Seconds(9);
  if (Object* reel = CollectionController::instance->SlotObject(kIchikaID)) {
    tip->Show(*reel, Gc().IsTouch() ? "Tap to Spin!" : "Click\nto Spin!");
  }
}

// Stopping the greeting keeps its spin tip from appearing after the player has already spun.
void IntroPanel::ShowTapToChatTip() {
  if (!running()) return;
  StopAllRoutines();
  StartRoutine(TurnIntoChatTip());
}

// The five seconds outlast an ordinary spin of about 2.1 seconds, so a girl who was won can be
// found by then. After a miss or a door the panel stays faded out.
Routine IntroPanel::TurnIntoChatTip() {
  FadeOf(*this).ReverseFade();
  co_await Seconds(5);
  GirlManager* ichika = CollectionController::instance->Girl(kIchikaID);
  if (!ichika) co_return;
  greeting->Hide();
  tip->Show(ichika->chatButton->object(), Gc().IsTouch() ? "Tap to Chat!" : "Click\nto Chat!");
  FadeOf(*this).DoFade();
}

}  // namespace nivalune
