#pragma once

#include "frontend/cut_scenes/cut_scene.h"

namespace nivalune {

// The opening story. Once it has been seen, the scene only sends the player on.
class IntroManager : public MoonCutScene {
 public:
  std::array<Ref<Object>, 11> introText;
  Ref<Object> infinity, titleImage, titleFadePanel;

  void OnStart() override;

 private:
  Routine Script() override;
  void Leave() override;
};

}  // namespace nivalune
