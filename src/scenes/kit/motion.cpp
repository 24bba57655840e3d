/*
 * Animates widgets by behaviours that step with the clock's realDelta. PopIn overwrites the
 * object's scale and leaves it at 1, while Spin keeps adding to its rotation.
 */
#include "scenes/kit/motion.h"

#include <algorithm>

#include "engine/engine.h"

namespace nivalune {
namespace {

constexpr float kOvershoot = 1.9f;

class PopIn : public Behaviour {
 public:
  explicit PopIn(float seconds) : seconds_(seconds) {}

  void OnEnable() override {
    // Posing at once keeps the widget from showing at full size before its first step.
    left_ = 1;
    Pose();
  }

  void OnFrame() override {
    if (left_ == 0) return;
    left_ = std::max(left_ - engine().clock.realDelta() / seconds_, 0.f);
    Pose();
  }

 private:
  void Pose() {
    // left_ runs from 1 to 0, and the size from 0 to 1. It passes 1.11 at the half-way point and
    // peaks near 1.12 shortly after.
    const float size = 1 + left_ * left_ * (kOvershoot - (kOvershoot + 1) * left_);
    object().scale = {size, size};
  }

  float seconds_;
  float left_ = 0;
};

class Spin : public Behaviour {
 public:
  explicit Spin(float speed) : speed_(speed) {}

  void OnFrame() override { object().rotation += speed_ * engine().clock.realDelta(); }

 private:
  float speed_;
};

}  // namespace

void PopsIn(Parent widget, float seconds) { widget.object.Add<PopIn>(seconds); }

void Spins(Parent widget, float degreesPerSecond) { widget.object.Add<Spin>(degreesPerSecond); }

}  // namespace nivalune
