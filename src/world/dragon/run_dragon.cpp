/*
 * Runs the dragon's level script and sets his pace. When he starts, his mode picks a row of a
 * table that gives his wing speed, whether he holds his vertical speed, and the script to start as
 * a routine. The script then steers him through Fly, SpeedUp, SlowDown and Cruise, and waits on
 * Reaches for points along the level. Fly changes him alone, while SpeedUp and SlowDown pass his
 * new speed on to the runners as well.
 */
#include "world/dragon/run_dragon.h"

#include "core/game_control.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "runner/level_names.h"
#include "runner/tags.h"
#include "world/dragon/dragon_scripts.h"

namespace nivalune {
namespace {

struct Mode {
  Routine (*script)(RunDragon&) = nullptr;
  float wingSpeed = 1;
  // A climb or dive of the script's lasts until something ends it.
  bool holdsVerticalSpeed = false;
};

constexpr float kLazyWings = 0.6f;

// In the order of DragonMode.
constexpr Mode kModes[] = {
    {},
    {FlyingHome, 1, true},
    {FatefulEncounter, kLazyWings},
    {StartingOut},
    {ExploringTogether},
    {PunkyZone},
    {RickRise, 1, true},
    {GreatCatch},
    {FatefulEncounterTails, kLazyWings, true},
    {OnAMission},
    {LightOfTheWorld, 1, true},
    {TheTrio, kLazyWings},
    {ZadovAwake, kLazyWings},
    {nullptr, kLazyWings},
    {ZadovFadesAway, kLazyWings},
};

// Slower than she runs, so that she comes to the key on his back.
constexpr Pace kCarryHome{1.65f, 0.55f};

// The mode's number is the row's index, so a new mode needs its row at the same place in the
// table.
const Mode& ModeOf(const RunDragon& zadov) { return kModes[static_cast<int>(zadov.dragonMode)]; }

}  // namespace

void SetRunnersSpeed(float speed) {
  for (Runner* runner : RunnersPresent()) {
    const float before = std::exchange(runner->originalMoveSpeed, speed);
    runner->originalAnimSpeed = speed / kRunSpeed;
    // Such a runner gets the new base speeds but keeps her present motion.
    if (runner->dead || runner->gotKey) continue;
    runner->moveSpeed = runner->runningRight ? speed : -speed;
    runner->rb->velocity.x *= speed / before;
  }
}

void RunDragon::OnCreate() {
  RadarFlight::OnCreate();
  anim = object().Need<Animator>();
  detectDistance = kSight;
  detectDistanceGround = 2;
  flyUpDistance = 1.2f;
  radarDrop_ = 0.735f;
}

void RunDragon::OnStart() {
  RadarFlight::OnStart();
  const Mode& mode = ModeOf(*this);
  anim->speed = mode.wingSpeed;
  // Two rows have no script; in those modes he just flies on by radar.
  if (mode.script) StartRoutine(mode.script(*this));
}

void RunDragon::OnContactBegin(const Contact& contact) {
  RadarFlight::OnContactBegin(contact);
  const bool landedOn = contact.other.tag == kTagPlayer && contact.FromBelow();
  if (landedOn && Gc().selectedGirlID == kLeapOfFaith && Position().x > kCatchPoint) {
    Fly(kCarryHome);
  }
}

bool RunDragon::TurnsAt(const Object& other) const {
  return HasTag(other, {kTagWall, kTagPlatform});
}

bool RunDragon::HoldsVerticalSpeed() const { return ModeOf(*this).holdsVerticalSpeed; }

void RunDragon::Fly(Pace pace) {
  moveSpeed = pace.moveSpeed;
  anim->speed = pace.wingSpeed;
}

void RunDragon::SpeedUp() {
  Fly(kCruise);
  SetRunnersSpeed(moveSpeed);
}

void RunDragon::SlowDown(float wingSpeed) {
  Fly({kRunSpeed, wingSpeed});
  SetRunnersSpeed(moveSpeed);
}

void RunDragon::Cruise(float altitude) {
  radarOn = maintainAltitude = true;
  cruiseAltitude = altitude;
  CheckForObjects();
  CheckForGroundBelow();
}

Routine RunDragon::Reaches(float x) const {
  co_await When([&] { return Mark{x}.PassedBy(Position()); });
}

// The point is checked first and the runner afterwards, so he may be well past x when this ends.
Routine RunDragon::ReachesWithRunner(float x) const {
  co_await Reaches(x);
  co_await WhileDead();
}

}  // namespace nivalune
