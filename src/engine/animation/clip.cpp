/*
 * Works out what a clip shows at a given time: the value of a curve, the property it sets, the
 * sprite frame and the clip's length. It keeps no playing state; the caller passes in the time.
 */
#include "engine/animation/clip.h"

#include <algorithm>

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/object.h"

namespace nivalune {

// Needs at least one point. Times before the first or after the last hold that point's value.
// Between (0, 0) and (1, 10), time 0.25 gives 2.5 without smoothing.
float Curve::ValueAt(float time) const {
  // Finds the first point strictly later than `time`, so the divisor below cannot be zero, and of
  // two points at one time the later one counts.
  const auto after = std::ranges::upper_bound(points, time, {}, &Point::time);
  if (after == points.begin()) return points.front().value;
  const Point& before = *(after - 1);
  if (after == points.end()) return before.value;
  const float t = (time - before.time) / (after->time - before.time);
  return smooth ? SmoothStep(before.value, after->value, t) : Lerp(before.value, after->value, t);
}

void Curve::Apply(Object& animated, float time) const {
  Object& object = path.empty() ? animated : animated.Child(path);
  const float value = ValueAt(time);
  switch (property) {
    case Property::kX:
      object.position.x = value;
      break;
    case Property::kY:
      object.position.y = value;
      break;
    case Property::kRotation:
      object.rotation = value;
      break;
    case Property::kTurn:
      object.turn = value;
      break;
    case Property::kScale:
      object.scale = {value, value};
      break;
    case Property::kScaleX:
      object.scale.x = value;
      break;
    case Property::kScaleY:
      object.scale.y = value;
      break;
    case Property::kAlpha:
      object.Need<SpriteRenderer>().color.a = value;
      break;
  }
}

float Clip::Length() const {
  if (duration > 0) return duration;
  // 24 frames at 12 a second last 2 seconds; a curve ending at 3 makes it 3.
  float length = frames.size() / framesPerSecond;
  for (const Curve& curve : curves) length = std::max(length, curve.points.back().time);
  return length;
}

Sprite Clip::FrameAt(float time) const {
  const auto index = static_cast<std::size_t>(time * framesPerSecond);
  // With 5 frames at 12 a second, time 0.5 gives index 6: a loop shows frame 1, while a clip that
  // holds or has a `next` stays on frame 4.
  return frames[loop && next.empty() ? index % frames.size() : std::min(index, frames.size() - 1)];
}

}  // namespace nivalune
