/*
 * Makes a built level ready and decides how it opens. SetupLevel places the runners, prepares the
 * cameras, sky and scripts, and then opens the level on its title or on a panel. A marathon's
 * chained level takes only the middle step, so that step must also undo what the level before it
 * had switched on. Scripts start before the opening and wait for readyToStart, which OpenLevel
 * sets only if the level is to be played.
 */
#include "runner/flow/level_setup.h"

#include "core/audio/sound_manager.h"
#include "core/game_control.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/text.h"
#include "hub/ui_manager.h"
#include "runner/flow/game_over_panel.h"
#include "runner/flow/level_scripts.h"
#include "runner/flow/level_tables.h"
#include "runner/flow/level_title.h"
#include "runner/flow/run_manager.h"
#include "runner/ichika.h"
#include "runner/level_names.h"
#include "runner/zorine2.h"
#include "world/follow_camera.h"
#include "world/parallax_scroller.h"
#include "world/view_metrics.h"

namespace nivalune {
namespace {

// Behind the other backdrops, until the story hides them.
constexpr float kWaitingDepth = -2;
constexpr Color kUnseen = kWhite.WithAlpha(0);

// She waits above the view to drop in, but a tall screen would show her feet.
Routine WaitUnseen(Runner& runner, const LeadRunner& lead) {
  const Vec2 start = runner.Position();
  runner.sprite->SetEnabled(false);
  // A move of more than 0.1 also ends the wait, so a runner who is set going before the level
  // starts is not left invisible.
  co_await Until([&] { return lead.levelStarted || Distance(runner.Position(), start) > 0.1f; });
  runner.sprite->SetEnabled(true);
}

void PlaceRunners(RunManager& run, LeadRunner& lead) {
  const LevelStart start = StartOf(run.level);
  lead.object().position = start.lead;
  lead.Face(start.facesRight);
  if (Zorine2::instance) Zorine2::instance->object().position = start.partner;
  if (start.cameraY) run.mainCamera->position.y = *start.cameraY;
  // WaitUnseen will enable the sprite again, so a runner who arrives by script is made transparent
  // too and stays unseen beyond that.
  if (ArrivesByScript(run.level)) lead.sprite->color = kUnseen;
  // Comes last, because WaitUnseen measures from the position it finds; started earlier, it could
  // take the placing itself for a move.
  for (Runner* runner : RunnersPresent()) run.StartRoutine(WaitUnseen(*runner, lead));
}

void PrepareFinalLevel() {
  Zorine2::instance->sprite->color = kUnseen;
  UIManager::uim->teleportText->text = "until teleport ready";
  UIManager::uim->teleportText->color = kWhite;
}

// Sets all four cameras each time, so exactly one is on and a chained level turns off the one used
// before.
void ChooseFollowCamera(Object& camera, int level) {
  const bool ichika = Ichika::instance;
  const bool tower = IsTowerLevel(level);
  camera.Need<RunCamera>().SetEnabled(!ichika && !tower);
  camera.Need<RunCamera2>().SetEnabled(!ichika && tower);
  camera.Need<RunCameraIchika>().SetEnabled(ichika && !tower);
  camera.Need<RunCameraIchika2>().SetEnabled(ichika && tower);
  if (tower) Gc().resetSkyCamera = false;
}

void PrepareBackdrop(Object& camera, bool shown) {
  const bool ichika = Ichika::instance;
  // A tall screen's view is raised, so its backdrop sinks to stay with the ground.
  const float extraSize = ViewSizeFor(Gc().baseRatio) - kViewSize;
  for (Object* layer : camera.children()) {
    layer->Need<ParallaxScroller>().SetEnabled(!ichika);
    layer->Need<ParallaxScrollerIchika>().SetEnabled(ichika);
    // Sets the height outright instead of adding to it, so a second call for a chained level
    // changes nothing. With an extra size of 2 the layer sits at -0.975.
    if (extraSize > 0) layer->position.y = -0.5f * extraSize + 0.025f;
  }
  camera.SetActive(shown);
}

void PrepareSky(RunManager& run, LeadRunner& lead) {
  const Backdrops backdrops = BackdropsOf(run.level);
  PrepareBackdrop(*run.normalBGCamera, backdrops.normal);
  PrepareBackdrop(*run.darkBGCamera, backdrops.dark);
  PrepareBackdrop(*run.duskBGCamera, backdrops.dusk);
  // Normal and dusk are both on here, and the dusk stays covered until the level's ending hides
  // the normal one.
  if (run.level == kBigForest) run.duskBGCamera->Need<Camera>().depth = kWaitingDepth;
  if (run.level == kFinalLevel) run.darkBGCamera->Need<Camera>().depth = kWaitingDepth;

  const std::optional<Weather> weather = WeatherOf(run.level);
  if (weather) lead.weather = *weather;
  // Switched both ways, so rain from the level before stops. The runner's weather keeps its old
  // values on a dry level.
  run.rainPrefab2D->SetActive(weather.has_value());
}

void PrepareWorld(RunManager& run, LeadRunner& lead) {
  lead.BeginLevel(run.level);
  if (run.level == kFinalLevel) PrepareFinalLevel();
  // StartLevelScripts goes by the level stored on the runner, so BeginLevel has to come first.
  StartLevelScripts(lead);
  ChooseFollowCamera(*run.mainCamera, run.level);
  PrepareSky(run, lead);
}

// Uses up the flags that say she has come back from getting lives.
bool TakeReturnFlags() {
  GameControl& gc = Gc();
  // Cleared even when ReturnsWithLives alone would decide, so the flag cannot linger into a later
  // level. Without Ichika it is left untouched.
  const bool fromGameOver = Ichika::instance && std::exchange(gc.wentFromGameOverToRun, false);
  if (!gc.ReturnsWithLives() && !fromGameOver) return false;
  // Asked before the flags of the return are forgotten.
  if (gc.wentFromAdToRun) PlaySound(Sound::happyConfirm);
  gc.ForgetReturnWithLives();
  gc.wentFromChatToRun = false;
  gc.continueMara = true;
  return true;
}

void OpenLevel(RunManager& run, LeadRunner& lead) {
  GameControl& gc = Gc();
  // Tested before the return flags are taken, so with no lives they stay set. Neither panel sets
  // readyToStart, which keeps scripts and storms waiting behind it.
  if (gc.gd.nLives < 1) return run.gameOver->ShowGameOverScreen();
  if (TakeReturnFlags()) return run.gameOver->ShowContinueScreen();

  lead.readyToStart = true;
  if (gc.runningMarathon) {
    gc.continueMara = false;
  } else if (run.level == kRealTime && run.the24Panel) {
    return run.the24Panel->Show();
  }
  run.title->ShowLevelTitle();
}

}  // namespace

void SetupLevel(RunManager& run, LeadRunner& lead) {
  PlaceRunners(run, lead);
  PrepareWorld(run, lead);
  OpenLevel(run, lead);
}

void SetupChainedLevel(RunManager& run, LeadRunner& lead) { PrepareWorld(run, lead); }

}  // namespace nivalune
