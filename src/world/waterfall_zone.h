#pragma once

#include "engine/math/vec2.h"
#include "engine/scene/behaviour.h"

namespace nivalune {

class AudioSource;

// Turns on its object's looping sound if the player wants effects, louder as the view nears it.
class WaterfallZone : public Behaviour {
 public:
  explicit WaterfallZone(Vec2 size) : size_(size) {}

  void OnCreate() override;
  void OnStart() override;
  void OnLateFrame() override;

 private:
  Vec2 size_;
  Ref<AudioSource> audioSource_;
};

}  // namespace nivalune
