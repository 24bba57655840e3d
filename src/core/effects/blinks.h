#pragma once

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

// Effects on the colour of an object's text, image or sprite, in game time.

namespace nivalune {

// Swings between two colours, in step with every other blink of its duration. Disabled, it leaves
// the colour of its last frame.
class BlinkingText : public Behaviour {
 public:
  explicit BlinkingText(Color from = kWhite, Color to = kWhite.WithAlpha(0), float duration = 1)
      : textColorFrom(from), textColorTo(to), duration(duration) {}

  Color textColorFrom;
  Color textColorTo;
  float duration;

  void OnFrame() override;
};
using BlinkingImage = BlinkingText;

// The same, but disabling it brings back `colorFrom`.
class BlinkingSprite : public Behaviour {
 public:
  explicit BlinkingSprite(Color from = kWhite, Color to = kWhite.WithAlpha(0), float duration = 1)
      : colorFrom(from), colorTo(to), duration(duration) {}

  Color colorFrom;
  Color colorTo;
  float duration;

  void OnFrame() override;
  void OnDisable() override;
};

// Blends once from one colour to the other.
class ChangeColor : public Behaviour {
 public:
  explicit ChangeColor(Color from = kWhite, Color to = kWhite, float duration = 1)
      : colorFrom(from), colorTo(to), duration(duration) {}

  Color colorFrom;
  Color colorTo;
  float duration;

  // Has no effect before the start step.
  void Activate();

  void OnStart() override { changing_ = false; }
  void OnFrame() override;

 private:
  double startTime_ = 0;
  bool changing_ = false;
};
using ChangeSpriteColor = ChangeColor;
using ChangeTextColor = ChangeColor;

}  // namespace nivalune
