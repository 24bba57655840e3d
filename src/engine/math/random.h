#pragma once

#include <cstdint>
#include <iterator>

namespace nivalune {

// SplitMix64. Our own arithmetic, so a seed gives the same game with any standard library.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  uint64_t Next() {
    uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
  }

  // Both ends are included.
  int Int(int least, int most) {
    if (most <= least) return least;
    const uint64_t count = int64_t{most} - least + 1;
    return static_cast<int>(least + static_cast<int64_t>(Next() % count));
  }

  float Float(float least, float most) {
    return least + (most - least) * (Next() >> 40) * 0x1p-24f;
  }

  template <class Items>
  auto& Pick(Items& items) {
    return items[Int(0, static_cast<int>(std::size(items)) - 1)];
  }

 private:
  uint64_t state_;
};

}  // namespace nivalune
