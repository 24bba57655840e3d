/*
 * Sets short effects going: a petal gets its whole push at its start, a smoke puff its animation
 * trigger at each showing.
 */
#include "core/effects/puffs.h"

#include "core/effects/ballistic.h"
#include "engine/animation/animator.h"
#include "engine/scene/object.h"

namespace nivalune {
namespace {

constexpr Vec2 kBreeze{-7, 0};

}  // namespace

void SingleSakura::OnStart() {
  Ballistic& flight = object().Need<Ballistic>();
  // Adds to the rotation the petal already has instead of replacing it.
  object().rotation += launchAngle;
  flight.velocity = kBreeze;
  flight.PushUpwards(thrust);
  flight.Twist(torque);
}

void PopSmoke::OnEnable() { object().Need<Animator>().SetTrigger(kTrigger); }

void PopSmoke::DisablePopSmoke() { object().Hide(); }

}  // namespace nivalune
