#pragma once

#include "runner/lead_runner.h"

namespace nivalune {

// The heroine on her solo levels. Late in the story a second press in a jump makes her shine.
class Zorine : public LeadRunner {
 public:
  static inline Ref<Zorine> instance;

  void BeginLevel(int number) override;
  std::span<const Key> JumpKeys() const override;
  void OnCreate() override;

 private:
  void RideOnDragon() override;
  void EnteredJumpZone() override;
  void Cleared() override;
  void Died() override;
};

}  // namespace nivalune
