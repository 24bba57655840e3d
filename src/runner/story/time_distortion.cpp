/*
 * Changes the speed of the game clock for the late levels' scripts. A script first calls
 * WarnOfDistortion to dress the shared tip line, which each strike then shows. DistortTime starts
 * Distort as the lead runner's timeCo: a flash, a pause, the new scale and, if the level still
 * goes on, the warning. The scale is global and stays until something sets it again.
 */
#include "runner/story/time_distortion.h"

#include "core/audio/sound_manager.h"
#include "core/effects/blinks.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "runner/flow/run_manager.h"
#include "runner/ichika.h"
#include "world/script.h"

namespace nivalune {
namespace {

constexpr int kSets = 4;
constexpr int kRows = 3;
constexpr float kZorineScales[kSets][kRows] = {
    {1.3f, 1.4f, 1.5f}, {0.3f, 0.5f, 0.7f}, {1.3f, 1.4f, 1.5f}, {0.6f, 0.7f, 0.8f}};
constexpr float kIchikaScales[kSets][kRows] = {
    {0.5f, 1.5f, 2}, {0.6f, 0.8f, 1.1f}, {0.4f, 0.5f, 0.6f}, {1.2f, 1.3f, 1.4f}};

constexpr Color kAlarm = Color::Hex(0xFF0000);
constexpr double kWarningTime = 5;

// Never from the same row twice running.
float DrawScale(LeadRunner& lead, int setNum) {
  // distortRand keeps the last row, 1 to 3, between strikes. The loop needs at least two rows to
  // end.
  const int before = lead.distortRand;
  while (lead.distortRand == before) lead.distortRand = engine().random.Int(1, kRows);
  const auto& sets = Ichika::instance ? kIchikaScales : kZorineScales;
  // An unknown set falls back to set 0. Set 1 with row 3 gives 0.7 for the heroine and 1.1 for
  // Ichika.
  return sets[setNum > 0 && setNum < kSets ? setNum : 0][lead.distortRand - 1];
}

Routine Distort(LeadRunner& lead, bool lastStrike, float forceTime, int setNum) {
  co_await Flash();
  if (!lastStrike || !Ichika::instance) PlaySound(Sound::swirlDown);
  co_await Pause(1);
  SetTimeScale(lastStrike ? 1 : forceTime > 0 ? forceTime : DrawScale(lead, setNum));
  if (lastStrike || lead.dead || lead.gotKey) co_return;

  Object& warning = RunManager::instance->tipText->object();
  warning.Show();
  co_await Pause(kWarningTime);
  warning.Hide();
}

}  // namespace

void WarnOfDistortion() {
  Text& tip = *RunManager::instance->tipText;
  tip.text = "WARNING: TIME DISTORTION!";
  auto& blink = tip.object().Need<BlinkingText>();
  tip.color = blink.textColorFrom = kAlarm;
  blink.textColorTo = kAlarm.WithAlpha(0.59f);
  // Red needs a light edge to be read against the dusk.
  tip.outline.color = kWhite;
  // At the foot of the screen: a tip's usual place is at her own height once the view climbs.
  tip.widget().SetAnchor({0.5f, 0});
  tip.object().position.y = 56;
}

void DistortTime(bool lastStrike, float forceTime, int setNum) {
  LeadRunner& lead = *LeadRunner::present;
  lead.timeCo = lead.StartRoutine(Distort(lead, lastStrike, forceTime, setNum));
}

void SetTimeScale(float scale) { engine().clock.timeScale = scale; }

// Returns with slow motion still on, so the caller must set the next scale, as Distort does after
// its pause.
Routine Flash() {
  RunManager::instance->ShowLightning();
  SetTimeScale(kSlowMotion);
  co_await Pause(0.1);
}

Routine Arrive() {
  co_await LevelOpened();
  co_await Pause(3);
  SetTimeScale(kSlowMotion);
  FadeIn(LeadRunner::present->object());
  PlaySound(Sound::swirlDown);
  co_await Pause(1);
  SetTimeScale(1);
}

}  // namespace nivalune
