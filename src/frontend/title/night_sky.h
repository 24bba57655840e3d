#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace nivalune {

class Text;

inline constexpr const char* kTagMoon = "Moon";
inline constexpr const char* kTagStar = "Star";

// Vada. His object has a BlinkingSprite and a PulseSprite, both off until a dream is due.
class SingleMoon : public Behaviour {
 public:
  float updateVadaCheckInterval = 30;
  Ref<Text> countdownTimer;

  void Tapped();
  void TalkToVada();
  void ShowCountdownTimer();

  void OnStart() override;

 private:
  Routine UpdateVadaCheck();
  Routine DoCountdown();

  RoutineHandle countdownCo_;
};

// Hangs a star for each special event that has been fulfilled, in a row from its own place.
class StarCon : public Behaviour {
 public:
  explicit StarCon(Template star) : starPrefab(std::move(star)) {}

  Template starPrefab;
  Vec2 spacing{1, 0};

  void OnStart() override;
};

// The way into a girl's special event. It is still until its first visit.
class SingleStar : public Behaviour {
 public:
  static constexpr Vec2 kOriginalSize{0.5f, 0.5f};

  int girlID = 0;
  bool animateStar = false;

  void OpenSpecialEventPanel();

  void OnStart() override;
  void OnFrame() override;

 private:
  float approachSpeed_ = 2;
  float growthBound_ = 1.5f;
  float shrinkBound_ = 0.5f;
  float currentRatio_ = 1;
  int rotateSpeed_ = 77;
  bool growing_ = true;
};

// Hands presses on the sky to the moon and the stars.
class TouchManagerStar : public Behaviour {
 public:
  void CheckTouch(Vec2 screenPosition);
  void OnFrame() override;
};

}  // namespace nivalune
