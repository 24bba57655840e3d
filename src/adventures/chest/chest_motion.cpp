/*
 * Moves the things in the chest scene. Tossed and Orbiter work out their place from the time since
 * they started, so a slow frame does not bend the path, while Conveyor adds a step each frame.
 * Toss, Hop and Drop differ only in the path they hand to Leave, which OnFrame then follows and
 * keeps floating after the landing.
 */
#include "adventures/chest/chest_motion.h"

#include <algorithm>

#include "core/effects/paint.h"
#include "engine/engine.h"
#include "engine/math/scalar.h"
#include "engine/ui/widget.h"

namespace nivalune {
namespace {

constexpr float kTossArc = 290;
constexpr float kHopArc = 44;
constexpr float kHopSeconds = 0.35f;
constexpr float kDropHeight = 640;
constexpr float kBounceHeight = 34;
constexpr float kFloatHeight = 6;

constexpr float kOrbitStart = 4.71f;
constexpr float kOrbitSpeed = 1.5f;
constexpr Vec2 kOrbitRadii{1.5f, 1};
constexpr float kOrbitSeconds = 4;
constexpr float kOrbitFadeSeconds = 1.2f;

float Since(double start) { return static_cast<float>(engine().clock.time() - start); }

}  // namespace

void Tossed::Toss(Vec2 rest, float tilt) {
  tilt_ = tilt;
  growing_ = true;
  Leave({}, rest, kTossArc, kFlightSeconds);
}

void Tossed::Hop(float rightwards) {
  growing_ = false;
  // Starts from the last resting place, so hops add up exactly even if one is cut short.
  Leave(rest_, rest_ + Vec2{rightwards, 0}, kHopArc, kHopSeconds);
}

void Tossed::Drop(Vec2 rest) {
  growing_ = false;
  // A quarter of the height as arc makes the path 640 * (1 - t * t) above `rest`: a fall from
  // standstill, still 480 up at half time.
  Leave(rest + Vec2{0, kDropHeight}, rest, kDropHeight / 4, kFlightSeconds);
}

void Tossed::Leave(Vec2 from, Vec2 rest, float arc, float seconds) {
  from_ = from;
  rest_ = rest;
  arc_ = arc;
  seconds_ = seconds;
  start_ = engine().clock.time();
  object().Show();
  // Places it at once, so it is not drawn for a frame where it lay before.
  OnFrame();
}

void Tossed::OnFrame() {
  const float t = Clamp01(ProgressSince(start_, seconds_));
  // Stays 0 during the flight, which keeps bounce and floating at 0 until it lands.
  const float resting = std::max(Since(start_) - seconds_, 0.f);
  const float bounce = kBounceHeight * std::exp(-5 * resting) * std::fabs(std::sin(9 * resting));
  const float floating = kFloatHeight * std::sin(2.2f * resting);
  object().position = Lerp(from_, rest_, t) + Vec2{0, 4 * arc_ * t * (1 - t) + bounce + floating};
  if (!growing_) return;
  object().scale = Vec2{1, 1} * SmoothStep(0.3f, 1, 2.5f * t);
  object().rotation = tilt_ + 24 * (1 - t) * std::sin(2 * kPi * t);
}

void Orbiter::Reset() {
  start_ = engine().clock.time();
  object().Show();
  OnFrame();
}

void Orbiter::OnFrame() {
  const float age = Since(start_);
  Object& self = object();
  self.position = Direction(Degrees(kOrbitStart + kOrbitSpeed * age)).Scaled(kOrbitRadii);
  const float y = self.position.y;
  // The vertical radius is 1, so y itself serves as the blend: 0.4 at the top, 1.4 at the bottom.
  self.scale = Vec2{1, 1} * (y > 0 ? Lerp(1.f, 0.4f, y) : Lerp(1.f, 1.4f, -y));
  self.Need<WidgetGroup>().alpha = Clamp01((kOrbitSeconds - age) / kOrbitFadeSeconds);

  // The lower ones are nearer, so they are drawn later.
  const auto higher = [y](const Object* other) { return other->position.y > y; };
  self.SetSiblingIndex(std::ranges::count_if(self.parent()->children(), higher));
}

void Conveyor::OnFrame() {
  const float step = speed_ * engine().clock.delta();
  for (Object* child : object().children()) {
    // Wraps around the middle: with a length of 200, 105 becomes -95.
    child->position.y = Repeat(child->position.y + step + length_ / 2, length_) - length_ / 2;
  }
}

}  // namespace nivalune
