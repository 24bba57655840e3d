#pragma once

#include "engine/scene/behaviour.h"

namespace nivalune {

class Runner;
class ScrollingTexture;

// Scrolls a backdrop's layer with the heroine's speed.
class ParallaxScroller : public Behaviour {
 public:
  explicit ParallaxScroller(float speed) : speed(speed) {}

  // Picture widths a second, at the usual running speed.
  float speed;

  void OnCreate() override;
  void OnFrame() override;

 private:
  virtual const Runner* Followed() const;

  Ref<ScrollingTexture> ren_;
};

// The same with Ichika's.
class ParallaxScrollerIchika : public ParallaxScroller {
 public:
  using ParallaxScroller::ParallaxScroller;

 private:
  const Runner* Followed() const override;
};

}  // namespace nivalune
