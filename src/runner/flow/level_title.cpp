/*
 * Opens a level and later dresses its clear. ShowLevelTitle writes the texts, sets them sliding in
 * and starts a routine that waits for "Ready" and "Go"; the go sign sends the titles out, releases
 * the runners and starts the clock and music. ShowAgain calls the same titles back, relying on the
 * home place that each Slide keeps.
 */
#include "runner/flow/level_title.h"

#include <fmt/core.h>

#include "core/audio/music_manager.h"
#include "core/effects/fades.h"
#include "core/game_control.h"
#include "core/rules/marathon_modes.h"
#include "core/tables/colors.h"
#include "core/tables/girl_data.h"
#include "core/tables/level_data.h"
#include "engine/ui/text.h"
#include "runner/flow/level_tips.h"
#include "runner/flow/run_manager.h"
#include "runner/flow/slide.h"
#include "runner/lead_runner.h"
#include "runner/story/time_travel.h"
#include "world/script.h"

namespace nivalune {
namespace {

constexpr Vec2 kAbove{0, 300};
constexpr Vec2 kToTheRight{500, 0};
constexpr Vec2 kFarBelow{0, -700};
// "Final" is followed by a smaller, lower "Level".
constexpr float kFinalWordSize = 45;
constexpr float kFinalWordDrop = 40;

Slide& SlideOf(const Text& text) { return text.object().Need<Slide>(); }

// The date stands under the title for once, and without the flashbacks' heading.
Routine ShowToday() {
  constexpr float kUnderTitle = 225;
  Object& date = *RunManager::instance->timeText;
  // The heading is emptied while the date is shown and put back afterwards, as is the position.
  const std::string heading = std::exchange(date.Need<Text>().text, "");
  date.position.y -= kUnderTitle;
  co_await ShowDate("2028.11.28", 5.8);
  date.position.y += kUnderTitle;
  date.Need<Text>().text = heading;
}

void StartMarathonClock(int level) {
  GameControl& gc = Gc();
  TopBar& bar = *TopBar::current;
  bar.maraRestartButton->Show();
  for (Object* part : {bar.maraRestartFreeButton, bar.maraQuitButton, bar.currentPBTitle}) {
    part->Hide();
  }
  // Only a marathon's untouched start is timed from zero. After a death on that first level
  // maraLivesLost is 1, so the retry goes on from the time already run.
  if (level == MarathonStartLevel(gc.marathonMode) && gc.maraLivesLost == 0) {
    gc.currentMaraTime = 0;
    gc.ResetCurrentLevelTimes();
  }
  gc.UnpauseMaraClock();
}

}  // namespace

void LevelTitle::WriteTitles() {
  const int level = RunManager::instance->level;
  const bool last = level == kFinalLevel;
  ltpLevelTitle->text = last ? "Final" : "Level";
  ltpLevelNumTitle->text = last ? "Level" : std::to_string(level);
  ltpLevelTitle->color = ltpLevelNumTitle->color =
      GirlData::HasGoldDoor(level) ? kLockedDoorGoldColor : kWhite;
}

void LevelTitle::ShowLevelTitle() {
  WriteTitles();
  if (RunManager::instance->level == kFinalLevel) {
    ltpLevelNumTitle->style.size = kFinalWordSize;
    // Must come before InFrom, which measures its starting place from home. Back then returns to
    // the lowered place too.
    SlideOf(*ltpLevelNumTitle).home.y -= kFinalWordDrop;
    // Kept in timeCo so that LeadRunner::Died can stop it.
    LeadRunner::present->timeCo = StartRoutine(ShowToday());
  }
  ltpGameTitle->InFrom(kAbove);
  SlideOf(*ltpLevelTitle).InFrom(kToTheRight);
  SlideOf(*ltpLevelNumTitle).InFrom(-kToTheRight);
  levelTitlePanel->Show();
  StartRoutine(DoLevelTitleAnim());
}

Routine LevelTitle::DoLevelTitleAnim() {
  co_await Pause(kStepsToReady * kPhysicsStep);
  ltpReadyTitle->Show();
  // Only the rest is waited for: 125 - 75 = 50 steps after "Ready".
  co_await Pause((kStepsToGo - kStepsToReady) * kPhysicsStep);
  GiveGoSign();
  co_await Seconds(1);
  ltpGoTitle->Need<FadeImage>().SetEnabled(true);
  co_await Seconds(1.5);
  ltpGoTitle->Hide();
  // With the key taken this early, ShowAgain has already put the panel to use for the clear, so it
  // must stay up and no tip may follow.
  if (LeadRunner::present->gotKey) co_return;
  levelTitlePanel->Hide();
  co_await ShowLevelTip(*LeadRunner::present, *RunManager::instance->tipText);
}

void LevelTitle::GiveGoSign() {
  const int level = RunManager::instance->level;
  ltpReadyTitle->Hide();
  ltpGoTitle->Show();
  ltpGameTitle->Out(kAbove);
  // It came in from the right and leaves to the left, so it crosses the screen; the number does
  // the opposite.
  SlideOf(*ltpLevelTitle).Out(-kToTheRight);
  SlideOf(*ltpLevelNumTitle).Out(kToTheRight);
  if (Gc().runningMarathon) StartMarathonClock(level);
  LeadRunner::present->Go();
  MusicManager::instance->StartRunMusic(level, true);
}

void LevelTitle::ShowAgain() {
  // A marathon's last level has had no title of its own.
  WriteTitles();
  ltpGoTitle->Hide();
  RunManager::instance->tipText->object().Hide();
  levelTitlePanel->Show();
  ltpGameTitle->Back();
  SlideOf(*ltpLevelTitle).Back();
  SlideOf(*ltpLevelNumTitle).Back();

  const std::string name = LevelData::GetTheLevelName(RunManager::instance->level);
  // A level without a name gets the returning titles only.
  if (name.empty()) return;
  ltpTheLevelTitle->text = fmt::format("\"{}\"", name);
  SlideOf(*ltpTheLevelTitle).InFrom(kFarBelow);
  ltpTheLevelTitle->object().Show();
  ltpTheLevelTitle->object().Need<FadeCanvasGroup>().DoFade();
}

}  // namespace nivalune
