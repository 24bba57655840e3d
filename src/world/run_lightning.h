#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/behaviour.h"

namespace nivalune {

class Image;

// A bolt on a flash panel. Showing it strikes, with thunder, and then hides the panel again; on
// levels 64 and 90 the bolt stays until the story hides it.
class RunLightning : public Behaviour {
 public:
  std::vector<Sprite> lightningSprites;

  void OnCreate() override;
  void OnEnable() override;

 private:
  void Strike(int picture, float x);
  void DoLightning();
  Routine LightningStrike();

  Ref<Image> lightningImage_;
  Ref<Image> parentImage_;
};

}  // namespace nivalune
