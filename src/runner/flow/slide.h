#pragma once

#include <algorithm>

#include "engine/engine.h"

namespace nivalune {

// Slides its object, at a steady speed, between the place it was given and places beside it.
class Slide : public Behaviour {
 public:
  Slide(Vec2 home, float speed) : home(home), speed_(speed), target_(home) {}

  Vec2 home;

  void InFrom(Vec2 offset) {
    object().position = home + offset;
    Back();
  }
  void Out(Vec2 offset) { target_ = object().position + offset; }
  void Back() { target_ = home; }

  void OnFrame() override {
    const Vec2 way = target_ - object().position;
    object().position += way.Normalized() * std::min(way.Length(), speed_ * engine().clock.delta());
  }

 private:
  float speed_;
  Vec2 target_;
};

}  // namespace nivalune
