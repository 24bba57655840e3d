/*
 * Plays a refusal as a timed sequence. DoError sets the words and the height, then Display shakes
 * the panel, holds it, fades it and hides it.
 */
#include "hub/grid/error_panel.h"

#include "core/audio/sound_manager.h"
#include "core/effects/fades.h"
#include "core/tables/tunables.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "hub/motion.h"

namespace nivalune {
namespace {

constexpr float kShakeRate = 15;

}  // namespace

void ErrorPanel::OnCreate() { originalPos_ = object().position; }

// Leaving the hub can cut Display short. The fades are rewound for the next refusal, and the panel
// is hidden so that it does not return with its parent.
void ErrorPanel::OnDisable() {
  for (Fade* fade : Fades()) fade->Rewind();
  object().Hide();
}

void ErrorPanel::DoError(const Refusal& refusal) {
  object().Show();
  errorText->text = refusal.message;
  // A refusal of size 2 makes the panel 124 high.
  Widget::Of(object()).size.y = kStandardPanelSize * refusal.size;
  StopAllRoutines();
  // A refusal during the fade of the last one starts opaque again.
  for (Fade* fade : Fades()) fade->Rewind();
  StartRoutine(Display());
}

Routine ErrorPanel::Display() {
  PlaySound(Sound::error);
  // Shakes about the stored position, because an interrupted shake may have left the panel off it.
  co_await Bob(object(), originalPos_, kShakeRate, kErrorPanelShakeTime);
  co_await Seconds(kErrorPanelWaitBeforeFadeTime);
  for (Fade* fade : Fades()) fade->SetEnabled(true);
  co_await Seconds(kErrorPanelFadeTime);
  object().Hide();
}

std::array<Fade*, 2> ErrorPanel::Fades() const {
  return {&object().Need<FadeImage>(), &errorText->object().Need<FadeTextDis>()};
}

}  // namespace nivalune
