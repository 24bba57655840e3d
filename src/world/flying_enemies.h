#pragma once

#include "world/radar_flight.h"

namespace nivalune {

// What the bird and the punky have in common.
class FlyingEnemy : public RadarFlight {
 public:
  // Skims closer to the ground.
  bool lowFlyer = false;
  // Climbs further at a time.
  bool highFlyer = false;

  void DeactivateBird() { object().Hide(); }

  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;

 protected:
  bool TurnsAt(const Object& other) const override;
  float SinkRate() const override { return 0.25f * (detectDistanceGround - 0.5f); }
};

// A flyer that can be bounced on.
class RunEnemyBird : public FlyingEnemy {
 public:
  // Its animator's parameter, set by a bounce on its back.
  static constexpr char kDizzy[] = "birdDizzy";

  // A climb under way still ends by starting the radar again.
  void TurnOffRadarEtc();
  // From now on it sinks to height 0 wherever there is room.
  void FlyDown();
  void DizzyRecovery();
};

// Hovers until it is seen, then dives to the runner's height and flies on.
class RunEnemyPunky : public FlyingEnemy {
 public:
  float detectMoveSpeed = 0;
  bool diveBombing = false;
  // Half of its picture: how far outside the view it already shows.
  float radius = 0.5f;

  void DiveBomb();

  void OnPhysicsStep() override;

 protected:
  float SinkRate() const override;

 private:
  bool InView() const;

  bool seen_ = false;
};

}  // namespace nivalune
