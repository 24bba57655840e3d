#pragma once

#include "engine/ui/widget.h"

namespace nivalune {

// A picture that fills its widget. One that has borders is nine-sliced.
class Image : public Graphic {
 public:
  enum class Side { kLeft, kRight, kBottom, kTop };

  Sprite sprite;
  // With no sprite, fills the rectangle with `color` instead of drawing nothing.
  bool solid = false;
  // Fits the picture inside the rectangle instead of stretching it.
  bool keepAspect = false;
  // Only the picture's shape, all in `color`.
  bool flat = false;
  bool additive = false;
  float borderScale = 1;
  // The share that is shown, starting from one side.
  float fillAmount = 1;
  Side fillFrom = Side::kLeft;

  // Takes a second alpha, which multiplies that of `color`, from where it is to `target`.
  void CrossFadeAlpha(float target, float gameSeconds);
  float DrawnAlpha() const;

  void Draw(Painter& painter, const Rect& rect, const WidgetState& state) override;

 private:
  Rect FilledPart() const;

  float fadeFrom_ = 1;
  float fadeTo_ = 1;
  float fadeSeconds_ = 0;
  double fadeStart_ = 0;
};

}  // namespace nivalune
