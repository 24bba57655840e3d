#pragma once

#include <functional>

#include "adventures/tap_battle/monsters.h"
#include "engine/math/vec2.h"
#include "engine/scene/behaviour.h"

namespace nivalune {

// Roams the beach in short moves and now and then charges at the girl. The Animator below it has
// the clips "fly", "charge" and kBeatenClip.
class Monster : public Behaviour {
 public:
  static constexpr char kBeatenClip[] = "beaten";

  enum class Motion { kStanding, kMoving, kCharging, kRetreating };

  explicit Monster(const MonsterKind& kind) : kind_(kind), currentRatio_(kind.shrinkBound) {}

  // `onArrival` is called whenever a charge reaches `playerPos`.
  void StartFighting(Vec2 playerPos, std::function<void()> onArrival);
  void Fall();
  void ReturnToOrigin();
  void Leave();
  Motion motion() const { return motion_; }

  void OnCreate() override;
  void OnFrame() override;

 private:
  Routine MoveAndAttack();
  void SetMotion(Motion motion);
  void Rush(Vec2 target, float ratio);

  const MonsterKind& kind_;
  Motion motion_ = Motion::kStanding;
  float currentRatio_;
  Vec2 originPos_, playerPos_, targetDestination_;
  std::function<void()> onArrival_;
  RoutineHandle enemyCo_;
};

}  // namespace nivalune
