#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/behaviour.h"

// What bursts from a girl whose adventure pays gold. Both pools are filled once, by the scene, and
// hang from the top of the grid at a scale of one world unit.

namespace nivalune {

// Throws its children in turn, the oldest first, and hides those that have fallen out of sight.
class ThrowingPool : public Behaviour {
 public:
  void OnFrame() override;
  void OnDisable() override;

 protected:
  // Returns the index of the child thrown.
  size_t Throw(int girlID, float force, float tilt);

 private:
  size_t next_ = 0;
};

class GoldCoinPool : public ThrowingPool {
 public:
  static inline Ref<GoldCoinPool> instance;
  static constexpr int kSize = 406;

  std::vector<Sprite> spinFrames;

  // One coin for every ten gold.
  void SpawnGold(int girlID, int amount);

  void OnCreate() override { instance = this; }
  void OnFrame() override;
};

class GoldLabelPool : public ThrowingPool {
 public:
  static inline Ref<GoldLabelPool> instance;
  static constexpr int kSize = 16;

  // The larger the amount, the brighter and higher.
  void SpawnGoldLabel(int girlID, int amount);

  void OnCreate() override { instance = this; }

 private:
  RoutineHandle rainbows_[kSize];
};

}  // namespace nivalune
