#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/vec2.h"
#include "engine/scene/behaviour.h"

// How the world's objects notice the lead runner.

namespace nivalune {

// The go sign has been given.
bool LevelStarted();
// She is within `reach` of the object, across and upwards.
bool RunnerWithin(const Object& object, Vec2 reach);
// Plays a recording once, if sound effects are on.
void PlayWorldSound(const std::string& name);

// An enemy's cry, which it may give as a runner comes close.
class ProximitySound : public Behaviour {
 public:
  // They share the chance equally.
  std::vector<std::string> cries;
  int soundChance = 0;  // Percent.
  Vec2 soundBox{5, 5};
  bool fixedWidthSoundBox = false;

  void OnStart() override;
  void OnPhysicsStep() override;

 private:
  bool near_ = false;
};

// Does something once, when the runner first comes within a distance of its object.
class Tripwire : public Behaviour {
 public:
  Tripwire(float distance, std::function<void()> action)
      : distance_(distance), action_(std::move(action)) {}

  void OnPhysicsStep() override;

 private:
  float distance_;
  std::function<void()> action_;
};

}  // namespace nivalune
