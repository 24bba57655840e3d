#pragma once

#include <span>

namespace nivalune {

// Turns the mix down while voices pile up past full scale, and rounds off the peaks that come
// quicker than it turns, so that the mix never reaches full scale and nothing wraps or clips.
class Limiter {
 public:
  // Left and right samples by turns, in place.
  void Process(std::span<float> samples);

 private:
  float gain_ = 1;
};

}  // namespace nivalune
