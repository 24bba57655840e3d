/*
 * Arranges the top bar for a level run. HideRunHud clears away the last run's parts, then
 * SetUpRunHud adds what the current run needs, as told by the state in GameControl. The clock
 * methods change the controller's clock flag and the look of the text together, and still set the
 * flag when there is no bar. Parts that show only briefly are hidden by TidyLater, which runs on
 * the controller.
 */
#include "core/control/run_hud.h"

#include "core/effects/blinks.h"
#include "core/game_control.h"
#include "core/links.h"
#include "core/rules/marathon_modes.h"
#include "core/tables/colors.h"
#include "core/text/format.h"
#include "engine/engine.h"
#include "engine/ui/text.h"

namespace nivalune {
namespace {

constexpr float kTidyDelay = 4;
constexpr int kMarathonClockChild = 0;
constexpr int kFinalClockChildren[] = {3, 4};

// A paused clock blinks; a running one is white.
void ShowPaused(Text& time, BlinkingText& blink, bool paused) {
  // A disabled BlinkingText leaves the colour of its last frame, perhaps half transparent, so the
  // white has to be put back by hand.
  blink.SetEnabled(paused);
  if (!paused) time.color = kWhite;
}

void ShowMaraClockPaused(bool paused) {
  if (TopBar* bar = TopBar::current) {
    ShowPaused(*bar->maraTimeText, *bar->maraTimeBlinkingText, paused);
  }
}

void ShowFinalClockPaused(bool paused) {
  if (TopBar* bar = TopBar::current) {
    ShowPaused(*bar->finalTimeText, *bar->finalTimeBlinkingText, paused);
  }
}

void ShowTimeToBeat(TopBar& bar) {
  const int best = Gd().bestMaraTimes[Gc().marathonMode];
  // Comes before the gold colour below, because it paints the text white. With no record, best is
  // 0 or less and the text stays white without its title.
  ShowMaraClockPaused(false);
  bar.maraTimeText->text = FormatTime(best, true);
  if (best <= 0) return;
  bar.maraTimeText->color = kLockedDoorGoldColor;
  bar.currentPBTitle->Show();
}

void SetUpMarathonHud(TopBar& bar) {
  GameControl& gc = Gc();
  bar.maraStatusText->text = GetMarathonModeTitleText(gc.marathonMode) + " marathon, " +
                             GetMaraLevelNumText(gc.marathonMode, gc.selectedGirlID);
  bar.maraStatusText2->text = GetMaraLevelNameText(gc.selectedGirlID);
  bar.maraStatusText->object().Show();
  bar.maraStatusText2->object().Show();
  bar.maraTimes->Show();

  const bool firstLevel = gc.selectedGirlID == MarathonStartLevel(gc.marathonMode);
  if (!firstLevel) {
    bar.bagImage->SetActive(!gc.addToBag.empty());
    // Reading the flag also clears it, so the icon greets one level and is gone in the next.
    bar.newPBIcon->SetActive(std::exchange(gc.showNewPBIcon, false));
    bar.cheerGirl->SetActive(std::exchange(gc.showCheerGirl, false));
  } else if (gc.maraLivesLost == 0) {
    ShowTimeToBeat(bar);
  }

  // A death has already cost its life, so starting over is free.
  const bool afterDeath = gc.continueMara || gc.ReturnsWithLives();
  // Midway without a death, only the ordinary restart shows. After a death with two lives left,
  // quit and the free restart show; with none left, quit alone. On the first level without a
  // death, there is only quit.
  bar.maraQuitButton->SetActive(firstLevel || afterDeath);
  bar.maraRestartFreeButton->SetActive(afterDeath && gc.gd.nLives > 0);
  bar.maraRestartButton->SetActive(!afterDeath && !firstLevel && gc.gd.nLives > 0);
}

Routine TidyLater(void (*tidy)(TopBar&)) {
  co_await Seconds(kTidyDelay);
  // The scene may have changed during the wait, so both the run and the bar are checked again
  // before anything is touched.
  const bool stillRunning = Gc().runningMarathon && engine().stage.sceneName() == "Run";
  if (TopBar::current && stillRunning) tidy(*TopBar::current);
}

}  // namespace

void HideRunHud(TopBar& bar) {
  for (Object* part : {bar.maraRestartButton, bar.maraRestartFreeButton, bar.maraQuitButton,
                       bar.maraTimes, bar.newPBIcon, bar.cheerGirl, bar.currentPBTitle}) {
    part->Hide();
  }
  // A marathon's last split must not come back beside the final level's countdown.
  if (!Gc().runningMarathon) {
    bar.levelTime->Hide();
    bar.bestLevelTimeFM->Hide();
  }
  bar.maraStatusText->object().Hide();
  bar.maraStatusText2->object().Hide();
  // The clocks are found by their position among the children, so reordering them in the scene
  // means changing the constants above.
  const std::vector<Object*>& clocks = bar.maraTimes->children();
  clocks.at(kMarathonClockChild)->Show();
  for (const int child : kFinalClockChildren) clocks.at(child)->Hide();
}

void SetUpRunHud(TopBar& bar) {
  // Must come before SetUpMarathonHud, which may show the bag image again for gems still waiting
  // to fly in.
  for (Object* part : {bar.backButton, bar.bagImage, bar.bagButtonOpen, bar.bagButtonClose}) {
    part->Hide();
  }
  if (Gc().selectedGirlID == kFinalLevel) ShowFinalClockPaused(false);
  if (Gc().runningMarathon) SetUpMarathonHud(bar);
}

void DeactivateBag() {
  Gc().StartRoutine(TidyLater([](TopBar& bar) { bar.bagImage->Hide(); }));
}

void GameControl::DeactivateLevelTimeAndPBIcon() {
  StartRoutine(TidyLater([](TopBar& bar) {
    for (Object* part : {bar.newPBIcon, bar.levelTime, bar.bestLevelTimeFM, bar.cheerGirl}) {
      part->Hide();
    }
  }));
}

void GameControl::ResetMaraClock() {
  maraClockOn = false;
  TopBar* bar = TopBar::current;
  if (!bar) return;
  ShowMaraClockPaused(false);
  bar->maraTimeText->text = FormatTime(0, true);
  bar->levelTimeText->text = FormatTime(0, false);
  bar->levelTimeText->color = kWhite;
  bar->levelTime->Hide();
  bar->bestLevelTimeFM->Hide();
}

void GameControl::PauseMaraClock() {
  maraClockOn = false;
  ShowMaraClockPaused(true);
}

void GameControl::UnpauseMaraClock() {
  maraClockOn = true;
  ShowMaraClockPaused(false);
}

void GameControl::PauseFinalClock() {
  finalClockOn = false;
  ShowFinalClockPaused(true);
}

void GameControl::UnpauseFinalClock() {
  finalClockOn = true;
  ShowFinalClockPaused(false);
}

}  // namespace nivalune
