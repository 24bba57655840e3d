#pragma once

#include "runner/runner.h"

namespace nivalune {

// The heroine as Ichika's partner. Her pickups, her key and her death all go to Ichika.
class Zorine2 : public Runner {
 public:
  static inline Ref<Zorine2> instance;

  // The bow of the final level.
  Ref<Object> fakeKizunaBow100;

  void RideDragon() { SetPose(Pose::kRide); }
  void DefaultStance() { SetPose(Pose::kPartnerStance); }
  void RaiseBow();

  std::span<const Key> JumpKeys() const override;
  void OnCreate() override;

 private:
  LeadRunner& Lead() override;
  bool TouchedToJump() const override { return TouchedHalf(/*right=*/true); }
  LayerMask ShinePasses() const override;
  void RideOnDragon() override;
  void Take(Pickup kind, Object& item) override;
  void TouchedOther(Object& other) override;
  void EnteredOther(Object& zone) override;
  void Cleared() override;
  void Died() override;
  void CheckView() override;

  Routine TakeIfNotTaken(Pickup kind, Ref<Object> item);

  bool inView_ = false;
};

}  // namespace nivalune
