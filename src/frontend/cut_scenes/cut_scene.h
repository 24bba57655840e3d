#pragma once

#include <array>
#include <string_view>

#include "core/audio/sound_manager.h"
#include "core/links.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/behaviour.h"

namespace nivalune {

class Image;

// The frame that the cut-scenes share: set-up, a timed script, the skip, and one way out.
class CutScene : public Behaviour, public CutSceneLink {
 public:
  // Where a scene shows the villain, desktops have a picture of their own.
  Ref<Image> infinityImage;
  Sprite infinityPC;

  void Skip() override;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 protected:
  explicit CutScene(Sound skipSound = Sound::closePanel) : skipSound_(skipSound) {}

  virtual Routine Script() = 0;
  // What the script's end and the skip both do. It loads the next scene.
  virtual void Leave() = 0;

  // A part that a script fades is a panel with a FadeCanvasGroup, or a caption whose plate and
  // words have a FadeText each. A time of 0 keeps the fades' own.
  static void FadeIn(Object* part);
  static void FadeOut(Object* part, float seconds = 0);
  // Fades it in, fades it out after `hold` seconds, and hides it `gap` seconds later.
  static Routine Present(Object* part, double hold, double gap);

  bool skipped_ = false;

 private:
  Routine Run();

  Sound skipSound_;
};

// A cut-scene in which the sleeping moon wakes.
class MoonCutScene : public CutScene {
 public:
  // Holds the moon.
  Ref<Object> introPanel;
  // The clouds that he dreams in (their first child is a flash), his sleeping face, his open eyes.
  std::array<Ref<Object>, 3> backGround;
  // Four snores and a start.
  std::array<Ref<Object>, 5> moonSleepingText;

 protected:
  // Takes 18.3 s, with the caption up for the last 13.3.
  Routine WakeTheMoon(Object* caption);
  Routine Blink();
};

}  // namespace nivalune
