#pragma once

#include <span>

#include "engine/math/vec2.h"
#include "engine/scene/behaviour.h"

namespace nivalune {

class Camera;
class Runner;

// Keeps the view ahead of a runner and glides to her other side when she turns. The main camera
// carries all four kinds; the level's set-up enables one.
class FollowCamera : public Behaviour {
 public:
  float unitsAhead = 2;
  // Of a pan, in game seconds.
  float duration = 0.5f;

  void OnCreate() override;
  void OnStart() override;
  void OnLateFrame() override;

 protected:
  virtual Runner& Followed() const = 0;
  // Moves the camera up or down after she has risen that far. True while it keeps to her height.
  virtual bool FollowHeight(float /*rise*/) { return false; }
  // Jumps ahead of her, as if she had always faced that way.
  void PlaceAhead(bool right);
  // The camera's y when the view's lower edge is as low as it goes.
  float Floor() const;
  bool panning() const { return panningCamera_; }

 private:
  void FollowAcross(float move, bool runningRight);

  Ref<Camera> camera_;
  float orthSize_ = 0;
  Vec2 lastPlayerPos_;
  bool lastRunningRight_ = true;
  bool panningCamera_ = false;
  float oldxpos_ = 0;
  float newxpos_ = 0;
  double startTime_ = 0;
};

// Also follows her up and down, and zooms the background camera as it climbs.
class TowerCamera : public FollowCamera {
 public:
  Ref<Camera> bgCamera, bgCameraDark, bgCameraDusk;
  // On the levels that begin high up, it keeps its height until she has landed.
  bool startTracking = false;

  void OnStart() override;
  void OnLateFrame() override;

 protected:
  virtual std::span<const int> LandingWaitLevels() const = 0;

  Ref<Camera> bgCameraToUse;

 private:
  bool FollowHeight(float rise) override;
  bool AwaitsLanding();
};

class RunCamera : public FollowCamera {
  Runner& Followed() const override;
};

class RunCamera2 : public TowerCamera {
  Runner& Followed() const override;
  std::span<const int> LandingWaitLevels() const override;
};

class RunCameraIchika : public FollowCamera {
 public:
  void OnEnable() override;

 private:
  Runner& Followed() const override;
};

class RunCameraIchika2 : public TowerCamera {
 public:
  void UseDarkCamera() { bgCameraToUse = bgCameraDark; }
  void UseDuskCamera();

  void OnEnable() override;

 private:
  Runner& Followed() const override;
  std::span<const int> LandingWaitLevels() const override;
};

// Glides across to the island, once, from the moment it is enabled.
class RunCameraIsland : public Behaviour {
 public:
  Ref<Object> island;

  void OnStart() override;
  void OnFrame() override;

 private:
  Vec2 startPos_;
  Vec2 target_;
  float t_ = 0;
};

}  // namespace nivalune
