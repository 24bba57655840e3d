#include "hub/grid/error_panel.h"

#include "core/audio/sound_manager.h"
#include "core/tables/tunables.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "hub/motion.h"

namespace nivalune {
namespace {

constexpr float kShakeRate = 15;

}  // namespace

void ErrorPanel::OnCreate() { originalPos_ = object().position; }

void ErrorPanel::OnDisable() { object().Hide(); }

void ErrorPanel::DoError(const Refusal& refusal) {
  object().Show();
  errorText->text = refusal.message;
  Widget::Of(object()).size.y = kStandardPanelSize * refusal.size;
  StopAllRoutines();
  StartRoutine(Display());
}

Routine ErrorPanel::Display() {
  WidgetGroup& group = object().Need<WidgetGroup>();
  group.alpha = 1;
  PlaySound(Sound::error);
  co_await Bob(object(), originalPos_, kShakeRate, kErrorPanelShakeTime);
  co_await Seconds(kErrorPanelWaitBeforeFadeTime);
  co_await Animate(kErrorPanelFadeTime, [&](float t) { group.alpha = SmoothStep(1, 0, t); });
  object().Hide();
}

}  // namespace nivalune
