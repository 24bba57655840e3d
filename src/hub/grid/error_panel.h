#pragma once

#include <array>

#include "engine/math/vec2.h"
#include "engine/scene/behaviour.h"
#include "hub/rules/refusal.h"

namespace nivalune {

class Fade;
class Text;

// The bubble on a slot that says why a tap was refused. It shakes, holds, fades and hides itself.
// Its image has a FadeImage and its text a FadeTextDis, which are enabled only while it fades.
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
  std::array<Fade*, 2> Fades() const;

  Vec2 originalPos_;
};

}  // namespace nivalune
