#pragma once

#include "engine/scene/behaviour.h"

namespace nivalune {

// On a desktop, lets Space, Return and the gamepad's A press the Button on its object.
class KeysInvokeClick : public Behaviour {
 public:
  void OnCreate() override;
};

}  // namespace nivalune
