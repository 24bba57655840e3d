#pragma once

#include "engine/math/vec2.h"
#include "engine/scene/behaviour.h"
#include "hub/rules/refusal.h"

namespace nivalune {

class Text;

// The bubble on a slot that says why a tap was refused. It shakes, holds, fades and hides itself.
class ErrorPanel : public Behaviour {
 public:
  static constexpr float kStandardPanelSize = 62;

  Ref<Text> errorText;

  // Takes the place of whatever it is saying.
  void DoError(const Refusal& refusal);

  void OnCreate() override;
  void OnDisable() override;

 private:
  Routine Display();

  Vec2 originalPos_;
};

}  // namespace nivalune
