#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vec2.h"
#include "engine/scene/behaviour.h"

namespace nivalune {

struct Touch;

// Hands taps to the reel, door or girl that they land on. It sits on the grid's container. A slot
// is found as the topmost widget, so whatever is drawn over it, its own buttons included, keeps
// the tap from it.
class TouchManager : public Behaviour {
 public:
  void OnFrame() override;
  void OnDisable() override { candidates_.clear(); }

 private:
  // A finger that came down on a slot.
  struct Candidate {
    int64_t finger;
    Vec2 originalPosition;
    Ref<Object> slot;
  };

  void Follow(const Touch& touch);

  std::vector<Candidate> candidates_;
};

}  // namespace nivalune
