#pragma once

#include "engine/scene/behaviour.h"

namespace nivalune {

// Eases the opacity of its object's text, image or sprite between two values, in game time. The
// kinds below differ only in what starts them. Progress is measured from the start, so `duration`
// may change while it runs; a duration of 0 jumps to the end.
class Fade : public Behaviour {
 public:
  explicit Fade(float duration = 1, float initialAlpha = 0, float targetAlpha = 1)
      : duration(duration), initialAlpha(initialAlpha), targetAlpha(targetAlpha) {}

  float duration;
  float initialAlpha;
  float targetAlpha;

  // From `targetAlpha` back to `initialAlpha`, wherever the opacity is now.
  void ReverseFade() { Begin(targetAlpha, initialAlpha); }
  bool fading() const { return fading_; }
  // Disables it, and puts back the opacity that it fades from.
  void Rewind();

  void OnStart() override { Write(initialAlpha); }
  // Late, so that a fade begun by a routine never shows its old opacity for a frame.
  void OnLateFrame() override;

 protected:
  void Begin() { Begin(initialAlpha, targetAlpha); }
  void Begin(float from, float to);
  virtual void Write(float alpha);

 private:
  double startTime_ = 0;
  float from_ = 0;
  float to_ = 0;
  bool fading_ = false;
};

// Idle at `initialAlpha` until it is started.
class FadeText : public Fade {
 public:
  using Fade::Fade;
  void DoFade();
};

// The same for a whole branch of widgets. Gives its object a WidgetGroup if it has none.
class FadeCanvasGroup : public Fade {
 public:
  using Fade::Fade;
  void DoFade() { Begin(); }

 protected:
  void Write(float alpha) override;
};

// Fades each time it is enabled.
class FadeImage : public Fade {
 public:
  using Fade::Fade;
  void OnEnable() override { Begin(); }
};
using FadeTextDis = FadeImage;

// Like FadeImage, but always from the opacity that the image has.
class CrossFadeImage : public Fade {
 public:
  using Fade::Fade;
  void ReverseFade() { FadeTowards(initialAlpha); }
  void OnEnable() override { FadeTowards(targetAlpha); }
  void OnStart() override {}

 private:
  void FadeTowards(float alpha);
};

// Fades once, from its start step, and again after each Reset.
class FadeSprite : public Fade {
 public:
  using Fade::Fade;
  void Reset();
  void OnStart() override { Reset(); }
};

// From nothing to `targetAlpha`, in white.
class FadeInSprite : public FadeSprite {
 public:
  explicit FadeInSprite(float duration = 1, float targetAlpha = 1)
      : FadeSprite(duration, 0, targetAlpha) {}

 protected:
  void Write(float alpha) override;
};

// From `initialAlpha` to nothing, keeping the colour.
class FadeOutSprite : public FadeSprite {
 public:
  explicit FadeOutSprite(float duration = 1, float initialAlpha = 1)
      : FadeSprite(duration, initialAlpha, 0) {}
};

}  // namespace nivalune
