#pragma once

#include "runner/lead_runner.h"

namespace nivalune {

// The heroine's friend, alone or leading Zorine2. A second press in a jump is a double jump.
class Ichika : public LeadRunner {
 public:
  static inline Ref<Ichika> instance;
  static constexpr int kHitsToWin = 5;

  // The controls are split, and her key and her death are the partner's too. On the final level
  // the dragon's script sets it.
  bool doublesLevel = false;

  int infinityHits = 0;
  bool infinityCanBeHit = false;
  // Shown when she takes the key of level 75.
  Ref<Object> fakeKizunaBow75;

  void DoRoll() { SetPose(Pose::kRoll); }
  // The last hit hides `villain`.
  void InfinityHit(Object& villain);

  void BeginLevel(int number) override;
  std::span<const Key> JumpKeys() const override;
  void OnCreate() override;
  void OnPhysicsStep() override;

 private:
  bool TouchedToJump() const override;
  void SecondJump() override;
  void RideOnDragon() override;
  void TouchedOther(Object& other) override;
  void EnteredOther(Object& zone) override;
  void EnteredJumpZone() override;
  void KeyTouched() override;
  void Cleared() override;
  void Died() override;

  void CountDown();
};

}  // namespace nivalune
