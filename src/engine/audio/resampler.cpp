/*
 * Interpolates between neighbouring frames, and carries time_ and the last frame from call to call
 * so that chunks join without a step. One instance must therefore serve one recording, in order.
 */
#include "engine/audio/resampler.h"

#include <cmath>

#include "engine/audio/audio.h"

namespace nivalune {

Resampler::Resampler(int sampleRate)
    : step_(static_cast<double>(sampleRate) / Audio::kSampleRate) {}

std::vector<int16_t> Resampler::Convert(std::vector<int16_t> samples) {
  if (step_ == 1) return samples;
  const size_t frames = samples.size() / 2;
  // Frame 0 is the last one of the previous call, and these follow it from 1 on.
  const auto at = [&](size_t frame, int channel) -> double {
    return frame == 0 ? last_[channel] : samples[(frame - 1) * 2 + channel];
  };
  std::vector<int16_t> converted;
  converted.reserve(static_cast<size_t>(frames / step_ + 2) * 2);
  // Three frames at 22050 Hz give times 1, 1.5, 2 and 2.5; time_ is then 3, becomes 0 below, and
  // the next call begins on the kept third frame.
  for (; time_ < static_cast<double>(frames); time_ += step_) {
    const auto frame = static_cast<size_t>(time_);
    const double along = time_ - static_cast<double>(frame);
    for (const int channel : {0, 1}) {
      const double sample =
          at(frame, channel) + (at(frame + 1, channel) - at(frame, channel)) * along;
      converted.push_back(static_cast<int16_t>(std::lround(sample)));
    }
  }
  if (frames > 0) {
    time_ -= static_cast<double>(frames);
    last_ = {samples[frames * 2 - 2], samples[frames * 2 - 1]};
  }
  return converted;
}

}  // namespace nivalune
