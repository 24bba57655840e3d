#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "engine/physics/body.h"
#include "engine/scene/object.h"

namespace nivalune {

inline bool HasTag(const Object& object, std::initializer_list<std::string_view> tags) {
  return std::ranges::find(tags, object.tag) != tags.end();
}

// A creature that goes left or right at a steady speed, and turns about.
class Mover : public Behaviour {
 public:
  // Signed once it has been set up; the level gives a magnitude.
  float moveSpeed = 0;
  bool runningRight = false;
  // Above 0, it turns back this far from where it began.
  float range = 0;
  Ref<Body> rb;

  void OnCreate() override;

 protected:
  explicit Mover(bool drawnFacingRight) : drawnFacingRight_(drawnFacingRight) {}

  float Forward() const { return runningRight ? 1 : -1; }
  float Height() const { return rb->Position().y; }
  bool BeyondRange() const;
  void Turn();

 private:
  void Face();

  bool drawnFacingRight_;
  float home_ = 0;
};

// What is this low has fallen out of the level, and stops probing.
inline constexpr float kLevelFloor = -10;

}  // namespace nivalune
