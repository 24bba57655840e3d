/*
 * Fills and opens the panel in one of three ways: after a death, at a level's start with no lives,
 * or at a level's start once lives have been got. The buttons and the box are settled before the
 * fade begins; after a death the heart and the words follow later. Rows and sizes are moved by
 * steps from the layout as built, so opening the same panel twice would shift them twice.
 */
#include "runner/flow/game_over_panel.h"

#include "core/adverts/advert_link.h"
#include "core/effects/fades.h"
#include "core/game_control.h"
#include "core/rules/progress.h"
#include "core/tables/tunables.h"
#include "engine/platform/services.h"
#include "engine/ui/text.h"
#include "runner/runner.h"

namespace nivalune {
namespace {

constexpr float kRowHeight = 150;
constexpr float kPanelGrowth = 170;
// Without a number above them the words move up.
constexpr float kWordsRise = 25;
constexpr float kOutOfSightY = -10;

Object* Shown(Object& object) {
  object.Show();
  return &object;
}

}  // namespace

void GameOverPanel::ShowAfterDeath(const std::string& lostLine) {
  const int lives = Gd().nLives;
  collectedGoldLostText->text = lostLine;
  collectedGoldLostText->object().SetActive(!lostLine.empty());
  livesRemainingText->text = std::to_string(lives);
  livesRemainingText2->text = lives == 1 ? "life left" : "lives left";
  // Comes after the words above are set, because it replaces them with its own line.
  if (lives < 1) ShowNoLivesRows(/*afterDeath=*/true);
  if (Gc().runningMarathon) {
    retryCaption->text = "Continue";
    TopBar::current->maraRestartButton->Hide();
    TopBar::current->maraRestartFreeButton->SetActive(lives > 0);
  }
  OfferWayOut(/*maySkip=*/lives > 0);
  StartRoutine(ShowGameOverPanel());
}

// The screen starts to fade in at 0.5 seconds, the heart at 1.5, and the words come at 2.5. With
// no lives the number stays hidden and "No more lives!" stands alone.
Routine GameOverPanel::ShowGameOverPanel() {
  co_await Seconds(0.5);
  FadeIn();
  co_await Seconds(1);
  lifeHeart->Need<FadeImage>().SetEnabled(true);
  co_await Seconds(1);
  livesRemainingText->object().SetActive(Gd().nLives > 0);
  livesRemainingText2->object().Show();
}

void GameOverPanel::ShowGameOverScreen() {
  ShowNoLivesRows(/*afterDeath=*/false);
  OpenWithoutRunning();
}

void GameOverPanel::ShowContinueScreen() {
  title->Hide();
  title2->Show();
  livesRemainingText2->text =
      Gc().runningMarathon ? "Tap \"Go\" to continue" : "Tap \"Go\" to try again";
  livesRemainingText2->object().position.y += kWordsRise;
  retryCaption->text = "Go";
  OpenWithoutRunning();
}

// For a level that opens on the panel instead of being played. The runners are marked dead and
// made kinematic, so physics does not pull them on from where they are parked below the view.
void GameOverPanel::OpenWithoutRunning() {
  for (Runner* runner : RunnersPresent()) {
    runner->dead = true;
    runner->Halt();
    runner->rb->kinematic = true;
    runner->object().position.y = kOutOfSightY;
  }
  lifeHeart->Hide();
  livesRemainingText2->object().Show();
  OfferWayOut(/*maySkip=*/true);
  FadeIn();
}

void GameOverPanel::FadeIn() {
  gameOverPanel->Show();
  gameOverPanel->Need<FadeCanvasGroup>().DoFade();
}

void GameOverPanel::ShowNoLivesRows(bool afterDeath) {
  livesRemainingText2->text = "No more lives!";
  livesRemainingText2->object().position.y += kWordsRise;
  retryButton->Hide();
  Object* friendOrShop = OfferFriendOrShop(afterDeath);
  Object* advertOrBattle = OfferAdvertOrBattle();
  // OfferAdvertOrBattle always returns a button, so a single row means that neither the shop nor
  // Airi was offered. That row keeps its built place and the box its size.
  if (!friendOrShop || !advertOrBattle) return;
  // The advert comes before Airi, but after the shop.
  const bool advertFirst = advertOrBattle == viewAdButton && friendOrShop != visitShopButton;
  // Both buttons stand in the first row until one is lowered. With Airi and the advert, Airi moves
  // down; with the shop and the advert, the advert does; the battle button moves down whichever it
  // is paired with.
  AdjustPanelSize(advertFirst ? *friendOrShop : *advertOrBattle);
}

// The shop wins over Airi once the story run's event is done. Airi is offered only after a death,
// so at a level's start without the shop this returns null.
Object* GameOverPanel::OfferFriendOrShop(bool afterDeath) {
  const GameData& gd = Gd();
  if (gd.eventsDone[kStoryRunDone]) return Shown(*visitShopButton);
  if (!afterDeath || !IsGirlFound(gd, kAiriID)) return nullptr;
  const bool rested = gd.girlAdventureTime[kAiriID] >= kAdventureTimeCost;
  return Shown(rested ? *advWithAiriButton : *talkToAiriButton);
}

Object* GameOverPanel::OfferAdvertOrBattle() {
  const GameControl& gc = Gc();
  const bool android = gc.platform == Platform::kAndroid;
  // Only Android has adverts; without the battle an iPhone would have no way back to a life.
  if (!android && !gc.adTestMode) return Shown(*battleDarknessButton);
  const bool online = GetServices().web.Reachable();
  // The status line is found by its place as the button's second child, so the order of the
  // children matters.
  Object& status = *viewAdButton->children()[1];
  if (android) {
    status.SetActive(online && !IsAdvertReady());
  } else if (!online) {
    status.Need<Text>().text = "Internet connection lost. Try again later.";
    status.Show();
  }
  return Shown(*viewAdButton);
}

// The way-out buttons drop by the same 150 as the second row, which keeps them below it.
void GameOverPanel::AdjustPanelSize(Object& secondRow) {
  Widget::Of(*box).size.y += kPanelGrowth;
  for (Object* lowered : {&secondRow, collectionButton.get(), skipButton.get()}) {
    lowered->position.y -= kRowHeight;
  }
}

// During the story run there is no going back to the hub, only on. A marathon is no part of it.
void GameOverPanel::OfferWayOut(bool maySkip) {
  const bool storyRun = !IsStoryRunOver(Gd()) && !Gc().runningMarathon;
  collectionButton->SetActive(!storyRun);
  skipButton->SetActive(storyRun && maySkip);
  // With neither way out on show, the box gives up the skip button's height. This is a further
  // step on top of any growth: a box that grew by 170 for two rows then shrinks by that height.
  if (storyRun && !maySkip) Widget::Of(*box).size.y -= Widget::Of(*skipButton).size.y;
}

}  // namespace nivalune
