#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace nivalune {

// Frames of 16-bit stereo, taken out in the order they were put in. It never grows, so that taking
// frames out on the sound device's thread allocates nothing.
class SampleRing {
 public:
  explicit SampleRing(size_t frames) : samples_(frames * 2) {}

  size_t Frames() const { return frames_; }
  size_t Room() const { return samples_.size() / 2 - frames_; }

  // There must be room for them.
  void Push(std::span<const int16_t> samples) {
    size_t end = (first_ + frames_) * 2 % samples_.size();
    for (const int16_t sample : samples) {
      samples_[end] = sample;
      if (++end == samples_.size()) end = 0;
    }
    frames_ += samples.size() / 2;
  }

  // There must be one.
  void Pop(int16_t& left, int16_t& right) {
    left = samples_[first_ * 2];
    right = samples_[first_ * 2 + 1];
    if (++first_ * 2 == samples_.size()) first_ = 0;
    --frames_;
  }

 private:
  std::vector<int16_t> samples_;
  size_t first_ = 0;
  size_t frames_ = 0;
};

}  // namespace nivalune
