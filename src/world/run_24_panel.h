#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace nivalune {

// The show that opens level 24: the nine bars of the number flicker into life. It opens the level's
// title when it ends, or when a press skips it.
class Run24Panel : public Behaviour {
 public:
  // Each is hidden, and has a FadeImage.
  std::vector<Ref<Object>> parts;

  void Skip24();

  void OnEnable() override;
  void OnFrame() override;

 private:
  Routine Show24Numbers();
  Routine Chase();
  void OpenLevel();
};

}  // namespace nivalune
