#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace nivalune {

// Brings 16-bit stereo from a recording's own rate to Audio::kSampleRate, along straight lines
// between its frames. The baked recordings are at that rate already and pass unchanged.
class Resampler {
 public:
  explicit Resampler(int sampleRate);

  // What these frames, which follow those given before, become.
  std::vector<int16_t> Convert(std::vector<int16_t> samples);

 private:
  double step_;      // Frames of the recording for each one given out.
  double time_ = 1;  // Of the next frame given out, from the last frame of the previous call.
  std::array<int16_t, 2> last_{};
};

}  // namespace nivalune
