#include "core/effects/blinks.h"

#include "core/effects/paint.h"
#include "engine/engine.h"

namespace nivalune {
namespace {

void Blink(Object& object, Color from, Color to, float duration) {
  if (duration <= 0) return;
  // Wrapped as a double first: a float cannot count the frames of a game left on for days.
  const auto phase = static_cast<float>(std::fmod(engine().clock.time(), 2. * duration));
  PaintOf(object) = Lerp(from, to, PingPong(phase, duration));
}

}  // namespace

void BlinkingText::OnFrame() { Blink(object(), textColorFrom, textColorTo, duration); }

void BlinkingSprite::OnFrame() { Blink(object(), colorFrom, colorTo, duration); }

void BlinkingSprite::OnDisable() { PaintOf(object()) = colorFrom; }

void ChangeColor::Activate() {
  startTime_ = engine().clock.time();
  changing_ = true;
}

void ChangeColor::OnFrame() {
  if (!changing_) return;
  const float t = ProgressSince(startTime_, duration);
  changing_ = t < 1;
  PaintOf(object()) = changing_ ? Lerp(colorFrom, colorTo, t) : colorTo;
}

}  // namespace nivalune
