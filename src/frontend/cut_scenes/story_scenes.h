#pragma once

#include "frontend/cut_scenes/cut_scene.h"

namespace nivalune {

// The shopkeeper is unmasked.
class InfinityManager : public CutScene {
 public:
  std::array<Ref<Object>, 3> poemText;
  // A curtain with an Image, which lifts as its fade goes in.
  Ref<Object> infinityPanel;
  // The three sets behind the curtain: the way to the shop, its inside, and the way on.
  Ref<Object> bgCameraLight, mainCamera, bgCameraDusk;
  Ref<Object> solomonPanel, infinity, solomonFace, infinityFace, infinityFacePC, movingBg;
  bool moveBg = false;

  void OnFrame() override;

 private:
  Routine Script() override;
  void Leave() override;
};

// The heroine has her name back, and sets out for the final level.
class ZorineCSManager : public MoonCutScene {
 public:
  std::array<Ref<Object>, 3> introText;
  Ref<Object> titleFadePanel, zorineJK;

 private:
  Routine Script() override;
  void Leave() override;
};

// Everyone goes home.
class EndingManager : public CutScene {
 public:
  std::array<Ref<Object>, 5> introText;
  Ref<Object> zorineJK;

 private:
  Routine Script() override;
  void Leave() override;
};

// The final level's countdown has run out.
class GameOverManager : public CutScene {
 public:
  std::array<Ref<Object>, 3> introText;
  Ref<Object> infinity;

 private:
  Routine Script() override;
  void Leave() override;
};

// Rolls the credits, and then waits to be left.
class CreditsManager : public CutScene {
 public:
  static constexpr int kStopPosY = 6500;

  CreditsManager() : CutScene(Sound::backButton) {}

  Ref<Object> creditsPanel, bgNightSky, thankYouText, sayonaraImage;
  int rollSpeed = 110;

 private:
  Routine RollTo(float y);
  Routine Script() override;
  void Leave() override;
};

}  // namespace nivalune
