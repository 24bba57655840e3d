/*
 * Steers a flyer in two stages on each physics step. Probe reads the terrain when a timer ticks
 * and only sets state: flyingUp, targetAltitude, verticalSpeed or flyDownRequest. Control then
 * turns that state into the body's velocity once the level has started, and a climb goes before a
 * sink.
 */
#include "world/radar_flight.h"

#include "engine/physics/physics.h"
#include "runner/tags.h"
#include "world/nearness.h"

namespace nivalune {

void RadarFlight::OnCreate() {
  // Sets rb, which Height() reads.
  Mover::OnCreate();
  if (maintainAltitude) cruiseAltitude = Height();
}

void RadarFlight::OnStart() {
  if (radarOn) CheckForObjects();
  if (maintainAltitude) CheckForGroundBelow();
}

void RadarFlight::OnPhysicsStep() {
  Probe();
  if (LevelStarted()) Control();
}

void RadarFlight::OnContactBegin(const Contact& contact) {
  if (contact.Level() && TurnsAt(contact.other)) Turn();
}

void RadarFlight::Probe() {
  if (radar_.Tick() && !flyingUp && ObjectDetected()) {
    // The radar rests during the climb; Control starts it again at the target altitude.
    radar_.Stop();
    flyingUp = true;
    targetAltitude = Height() + flyUpDistance;
    // A longer view gives a faster climb: speed 4 and distance 3.5 make 4 * 0.5 * 3 = 6.
    verticalSpeed = std::fabs(moveSpeed) * 0.5f * (detectDistance - 0.5f);
  }
  if (altimeter_.Tick()) {
    if (Height() > cruiseAltitude) flyDownRequest = !GroundBelow();
    if (Height() <= kLevelFloor) altimeter_.Stop();
  }
}

void RadarFlight::Control() {
  if (BeyondRange()) Turn();
  rb->velocity.x = moveSpeed;
  if (!rb->kinematic) return;
  rb->velocity.y = verticalSpeed;

  if (flyingUp) {
    if (Height() < targetAltitude) return;
    flyingUp = false;
    verticalSpeed = 0;
    CheckForObjects();
  } else if (flyDownRequest) {
    // Drops the request on reaching cruise altitude, as Probe leaves it alone there.
    flyDownRequest = Height() > cruiseAltitude;
    verticalSpeed = flyDownRequest ? -std::fabs(moveSpeed * SinkRate()) : 0;
  } else if (!HoldsVerticalSpeed()) {
    verticalSpeed = 0;
  }
}

bool RadarFlight::ObjectDetected() const {
  const Vec2 from = rb->Position() - Vec2{0, radarDrop_};
  return bool(physics().CastRay(from, {Forward(), 0}, detectDistance, kTerrainLayers));
}

bool RadarFlight::GroundBelow() const {
  const Vec2 from = rb->Position() + Vec2{Forward(), 0};
  return bool(physics().CastRay(from, {0, -1}, detectDistanceGround, kTerrainLayers));
}

}  // namespace nivalune
