/*
 * Moves a monster between roaming, charging, retreating and standing. MoveAndAttack picks each
 * step and its length, SetMotion records it and plays a fitting clip, and OnFrame carries it out
 * frame by frame. They share motion_ and targetDestination_, so the routine must be stopped before
 * a goal set from outside can last.
 */
#include "adventures/tap_battle/monster.h"

#include "adventures/match/stagecraft.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/math/scalar.h"

namespace nivalune {
namespace {

constexpr float kReach = 0.1f;
// Batty grows from 0.5 to 0.75 over 2.5 units, which takes half a second at 5 units a second.
constexpr float kGrowthPerUnit = 0.1f;
constexpr float kOffStage = 10;

// Whole units either side of the middle, and the middle most often.
float DrawCoordinate(int mostTenths) {
  Random& random = engine().random;
  const int sign = random.Int(0, 1) == 1 ? -1 : 1;
  // The division drops the tenths: of the draws 0 to 17, ten give 0 and eight give 1; of 0 to 20,
  // only 20 itself gives 2.
  return static_cast<float>(sign * (random.Int(0, mostTenths) / 10));
}

}  // namespace

void Monster::OnCreate() {
  originPos_ = object().position;
  object().scale = {currentRatio_, currentRatio_};
}

void Monster::StartFighting(Vec2 playerPos, std::function<void()> onArrival) {
  playerPos_ = playerPos;
  onArrival_ = std::move(onArrival);
  enemyCo_ = StartRoutine(MoveAndAttack());
}

Routine Monster::MoveAndAttack() {
  Random& random = engine().random;
  for (;;) {
    const bool charges = random.Int(0, kind_.chargeOdds - 1) == 0;
    const float wait = random.Pick(kind_.waits);
    // A charge keeps the old goal, which is where the monster retreats to afterwards.
    if (!charges) targetDestination_ = {DrawCoordinate(17), DrawCoordinate(20)};
    SetMotion(charges ? Motion::kCharging : Motion::kMoving);
    // The time runs whether or not the goal is reached, so the next step can cut a charge or a
    // retreat short.
    co_await Seconds(wait);
  }
}

void Monster::Fall() {
  enemyCo_.Stop();
  // Standing keeps OnFrame from moving the monster while DropSpinning does.
  motion_ = Motion::kStanding;
  object().GetInChildren<Animator>()->Play(kBeatenClip);
  StartRoutine(DropSpinning(object(), object().position.y - kOffStage));
}

void Monster::ReturnToOrigin() {
  enemyCo_.Stop();
  targetDestination_ = originPos_;
  SetMotion(Motion::kRetreating);
}

// Leaves the routine alone, so it must have been stopped already, as ReturnToOrigin does, or its
// next step would replace this goal.
void Monster::Leave() {
  targetDestination_ = originPos_ - Vec2{kOffStage, 0};
  SetMotion(Motion::kMoving);
}

void Monster::SetMotion(Motion motion) {
  motion_ = motion;
  Animator& animator = *object().GetInChildren<Animator>();
  const std::string_view clip = motion == Motion::kCharging ? "charge" : "fly";
  if (animator.clipName() != clip) animator.Play(clip);
}

void Monster::OnFrame() {
  Vec2& position = object().position;
  if (motion_ == Motion::kMoving) {
    position = MoveTowards(position, targetDestination_, kind_.moveSpeed * engine().clock.delta());
  } else if (motion_ == Motion::kRetreating) {
    Rush(targetDestination_, kind_.shrinkBound);
  } else if (motion_ == Motion::kCharging) {
    Rush(playerPos_, kind_.growthBound);
    if (Distance(position, playerPos_) >= kReach) return;
    // Set before the call, so that a motion chosen by the callback stands, and so that one charge
    // arrives only once.
    SetMotion(Motion::kRetreating);
    onArrival_();
  }
}

void Monster::Rush(Vec2 target, float ratio) {
  const float step = kind_.attackMoveSpeed * engine().clock.delta();
  object().position = MoveTowards(object().position, target, step);
  currentRatio_ = MoveTowards(currentRatio_, ratio, step * kGrowthPerUnit);
  object().scale = {currentRatio_, currentRatio_};
}

}  // namespace nivalune
