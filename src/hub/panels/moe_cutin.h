#pragma once

#include "engine/ui/widget.h"

namespace nivalune {

class Image;

// Fills its widget with a repeating picture that drifts to the left.
class DriftingPattern : public Graphic {
 public:
  Sprite sprite;
  float offset = 0;

  void OnFrame() override;
  void Draw(Painter& painter, const Rect& rect, const WidgetState& state) override;
};

// The full-screen picture of the selected girl. Showing it plays it; it hides itself afterwards.
class MoeCutin : public Behaviour {
 public:
  Ref<DriftingPattern> movingBg;
  Ref<Image> cgImage;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine ShowMoeCutin();
};

}  // namespace nivalune
