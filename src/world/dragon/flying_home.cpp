// Level 54: he overtakes her with the key, glides down and waits below the peak.
#include "world/dragon/dragon_scripts.h"

namespace nivalune {

Routine FlyingHome(RunDragon& zadov) {
  constexpr float kSlowPoint = 96.5f;
  constexpr float kDivePoint = kSlowPoint + 40;
  constexpr Vec2 kDestination{144, -3};

  while (LeadRunner::present->Position().x <= kCatchPoint) {
    const Vec2 at = zadov.Position();
    if (at.x > kSlowPoint) {
      const bool diving = at.x > kDivePoint;
      zadov.moveSpeed = diving ? 3.2f : 3.8f;
      zadov.verticalSpeed = diving ? -2 : -0.7f;
    }
    if (at.y < kDestination.y) zadov.verticalSpeed = 0;
    if (at.x > kDestination.x) zadov.moveSpeed = 0;
    co_await NextPhysicsStep();
  }
  zadov.Fly(kDrift);
  zadov.dragonMode = RunDragon::DragonMode::chilling;
}

}  // namespace nivalune
