#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "world/radar_flight.h"

namespace nivalune {

class Animator;

// How fast Zadov flies and beats his wings.
struct Pace {
  float moveSpeed;
  float wingSpeed;
};

inline constexpr Pace kCruise{4.4f, 1};
inline constexpr Pace kFlyOff{10.1f, 2.2f};
inline constexpr Pace kDrift{0.55f, 0.5f};

// Zadov, who carries the runners. His origin is the middle of his saddle. He flies by radar, and
// his mode chooses the script that tells the level's story; each has a file beside this one.
class RunDragon : public RadarFlight {
 public:
  enum class DragonMode {
    chilling,
    flyingHome,
    level55,
    level56,
    level57,
    level58,
    level59,
    level74,
    level75,
    level76,
    level77,
    level78,
    level97,
    level99,
    lastLevel,
  };

  // How far ahead his radar looks.
  static constexpr float kSight = 3;
  static constexpr float kKeenSight = 3.5f;
  // A runner this close along the level counts as being with him.
  static constexpr float kNear = 2;

  DragonMode dragonMode = DragonMode::chilling;
  Ref<Animator> anim;

  // From his builder, for the levels that need them.
  Ref<Object> figure;
  std::vector<Sprite> riseUp;
  Ref<Object> ferryBird;
  Ref<Object> island;

  Vec2 Position() const { return rb->Position(); }

  // His own pace only: whoever is on his back slides off.
  void Fly(Pace pace);
  // He and the runners together.
  void SpeedUp();
  void SlowDown(float wingSpeed);
  // Just low enough for the radar to notice the lowest ground, or back up again.
  void Duck() { cruiseAltitude -= kDuckDepth; }
  void Unduck() { cruiseAltitude += kDuckDepth; }
  // His next climb takes him out of the level.
  void PlanToLeave() { flyUpDistance = 20; }
  // Starts the radar, and sinking to that height.
  void Cruise(float altitude);

  // He is at that x or beyond; the second also waits for a living runner.
  Routine Reaches(float x) const;
  Routine ReachesWithRunner(float x) const;

  void OnCreate() override;
  void OnStart() override;
  void OnContactBegin(const Contact& contact) override;

 private:
  static constexpr float kDuckDepth = 0.11f;

  bool TurnsAt(const Object& other) const override;
  float SinkRate() const override { return 0.2f * (detectDistanceGround - 1); }
  bool HoldsVerticalSpeed() const override;
};

// Gives every runner that speed, in the air too, so that a jump still ends on Zadov's back.
void SetRunnersSpeed(float speed);

}  // namespace nivalune
