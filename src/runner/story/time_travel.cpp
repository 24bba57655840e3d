/*
 * Provides the two halves of a cut between times: LeaveThisTime returns with slow motion on, the
 * caller swaps the scene, and EnterOtherTime sets the scale back to 1.
 */
#include "runner/story/time_travel.h"

#include "core/audio/music_manager.h"
#include "core/audio/sound_manager.h"
#include "core/effects/time_text.h"
#include "runner/flow/run_manager.h"
#include "runner/lead_runner.h"
#include "runner/story/time_distortion.h"
#include "world/script.h"

namespace nivalune {

Routine LeaveThisTime(Track music) {
  RunManager::instance->timePanel->Show();
  MusicManager& manager = *MusicManager::instance;
  manager.FadeOut(manager.currentMusic, 0.5f);
  manager.PlayMusic(music);
  SetTimeScale(kSlowMotion);
  co_await Pause(0.1);
}

Routine EnterOtherTime() {
  PlaySound(Sound::gong);
  co_await Pause(1);
  SetTimeScale(1);
}

Routine ShowDate(const char* date, double seconds) {
  const LeadRunner& lead = *LeadRunner::present;
  // Checked only at the start; a caller that stops this routine early must hide the text itself.
  if (lead.dead || lead.gotKey) co_return;
  Object& timeText = *RunManager::instance->timeText;
  timeText.Show();
  timeText.Need<TimeText>().targetTime = date;
  co_await Pause(seconds);
  timeText.Hide();
}

}  // namespace nivalune
