/*
 * Moves the scenery at one slow rate towards a far point on the side she faces, and only while her
 * moveSpeed is not zero.
 */
#include "world/run_fargrounds.h"

#include "engine/engine.h"
#include "engine/math/scalar.h"
#include "runner/lead_runner.h"

namespace nivalune {

void RunFargrounds::OnStart() {
  // At 0.25 units a second, 500 units last for 2000 seconds of drift one way.
  constexpr Vec2 kReach{500, 0};
  somePlaceLeft_ = object().position - kReach;
  somePlaceRight_ = object().position + kReach;
}

void RunFargrounds::OnFrame() {
  constexpr float kDriftSpeed = 0.25f;
  const Runner* runner = LeadRunner::present;
  if (!doMovement_ || !runner || runner->moveSpeed == 0) return;
  object().position =
      MoveTowards(object().position, runner->runningRight ? somePlaceRight_ : somePlaceLeft_,
                  kDriftSpeed * engine().clock.delta());
}

}  // namespace nivalune
