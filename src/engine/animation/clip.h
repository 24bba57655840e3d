#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/sprite.h"

namespace nivalune {

class Object;

// One value of an object over a clip's time.
struct Curve {
  enum class Property { kX, kY, kRotation, kTurn, kScale, kScaleX, kScaleY, kAlpha };
  struct Point {
    float time;
    float value;
  };

  Property property;          // kAlpha is that of the object's SpriteRenderer.
  std::vector<Point> points;  // In order of time.
  bool smooth = true;         // Eases out of each point and into the next.
  std::string path{};         // A descendant to move in place of the animator's own object.

  float ValueAt(float time) const;
  void Apply(Object& animated, float time) const;
};

// A call made when a clip reaches that time; a time beyond the clip's end counts as its end.
struct ClipEvent {
  static constexpr float kAtEnd = 1e9f;

  float time;
  std::function<void(Object&)> call;
};

// One animation: any mix of sprite frames, curves and code.
struct Clip {
  std::vector<Sprite> frames{};
  float framesPerSecond = 12;
  float duration = 0;  // Zero means as long as the frames or the longest curve.
  bool loop = true;    // Otherwise it holds its last pose.
  std::string next{};  // A clip that follows it, in place of looping or holding.
  std::vector<Curve> curves{};
  std::function<void(Object&, float seconds)> pose{};
  std::vector<ClipEvent> events{};  // In order of time.

  float Length() const;
  Sprite FrameAt(float time) const;
};

}  // namespace nivalune
