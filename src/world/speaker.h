#pragma once

#include <array>

#include "engine/math/vec2.h"
#include "engine/scene/behaviour.h"

namespace nivalune {

enum Speaker { kZadov, kHeroine, kIchika, kInfinity, kSpeakerCount };

// Makes its object the one that a speaker's lines come from, once it is shown.
class Talker : public Behaviour {
 public:
  static inline std::array<Ref<Talker>, kSpeakerCount> of;

  Talker(Speaker speaker, Vec2 crown) : crown(crown), speaker_(speaker) {}

  // Where the bubble's tail points, in the object's own space.
  Vec2 crown;

  void OnEnable() override { of[speaker_] = this; }

 private:
  Speaker speaker_;
};

}  // namespace nivalune
