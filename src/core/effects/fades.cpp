/*
 * Runs every fade through one path: Begin notes the start and both ends, OnLateFrame eases between
 * them, and the virtual Write decides where the opacity goes.
 */
#include "core/effects/fades.h"

#include "core/effects/paint.h"
#include "engine/engine.h"
#include "engine/ui/widget.h"

namespace nivalune {

void Fade::Begin(float from, float to) {
  startTime_ = engine().clock.time();
  from_ = from;
  to_ = to;
  fading_ = true;
}

void Fade::OnLateFrame() {
  if (!fading_) return;
  const float t = ProgressSince(startTime_, duration);
  Write(SmoothStep(from_, to_, t));
  // Cleared after the write, so the final value is written once before the fade goes idle.
  fading_ = t < 1;
}

void Fade::Write(float alpha) { PaintOf(object()).a = alpha; }

void Fade::Rewind() {
  SetEnabled(false);
  fading_ = false;
  Write(initialAlpha);
}

void FadeText::DoFade() {
  Write(initialAlpha);
  Begin();
}

void FadeCanvasGroup::Write(float alpha) {
  WidgetGroup* group = object().Get<WidgetGroup>();
  (group ? *group : object().Add<WidgetGroup>()).alpha = alpha;
}

// Starting from the present opacity avoids a jump when a fade is turned round halfway.
void CrossFadeImage::FadeTowards(float alpha) { Begin(PaintOf(object()).a, alpha); }

void FadeSprite::Reset() {
  PaintOf(object()).a = initialAlpha;
  Begin();
}

void FadeInSprite::Write(float alpha) { PaintOf(object()) = kWhite.WithAlpha(alpha); }

}  // namespace nivalune
