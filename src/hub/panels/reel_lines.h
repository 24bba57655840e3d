#pragma once

#include "engine/scene/behaviour.h"

namespace nivalune {

// Scrolls its nine children up like a reel's strip, stops on the seventh and shakes it.
class SetupReelLines : public Behaviour {
 public:
  static constexpr float kReelHeight = 80;

  bool reelsSpinning = true;

  void OnStart() override;
  void OnPhysicsStep() override;

 private:
  Routine RecycleLines();
  Routine ShakeLine();

  Ref<Object> line7_, line8_;
  int fullLoops_ = 0;
  float reelLineScrollSpeed_ = 0;
};

}  // namespace nivalune
