#pragma once

#include "world/mover.h"
#include "world/step_timer.h"

namespace nivalune {

// How birds, punkies and the dragon fly: level, climbing when the radar finds something ahead, and
// sinking to a cruise altitude wherever no ground lies below. Flyers are drawn facing right, and
// wait for the go sign. Scripts may write any field at any time.
class RadarFlight : public Mover {
 public:
  static constexpr float kProbePeriod = 0.1f;

  float verticalSpeed = 0;

  bool radarOn = false;
  float detectDistance = 3.5f;
  float flyUpDistance = 1;
  // Takes effect when the radar next starts.
  float radarPeriod = kProbePeriod;
  bool flyingUp = false;
  float targetAltitude = 0;

  bool maintainAltitude = false;
  float detectDistanceGround = 1.5f;
  float cruiseAltitude = 0;
  bool flyDownRequest = false;

  // The radar loop.
  void CheckForObjects() { radar_.Start(radarPeriod); }
  void StopCheckingForObjects() { radar_.Stop(); }
  // The altitude loop.
  void CheckForGroundBelow() { altimeter_.Start(kProbePeriod); }

  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnContactBegin(const Contact& contact) override;

 protected:
  RadarFlight() : Mover(true) {}

  virtual bool TurnsAt(const Object& other) const = 0;
  // As a multiple of its speed.
  virtual float SinkRate() const = 0;
  // Whether a script's vertical speed lasts while it neither climbs nor sinks.
  virtual bool HoldsVerticalSpeed() const { return false; }

  // How far below its position the radar looks ahead.
  float radarDrop_ = 0.1f;

 private:
  void Probe();
  void Control();
  bool ObjectDetected() const;
  bool GroundBelow() const;

  StepTimer radar_;
  StepTimer altimeter_;
};

}  // namespace nivalune
