#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"

namespace nivalune {
namespace {

// A mix that stays below it passes untouched.
constexpr float kCeiling = 0.9f;
// Quick to turn down, so that little reaches the soft clip; slow to turn up again, so that the
// gain does not follow the waves of the sound itself.
const float kAttack = 1 - std::exp(-1.f / (0.001f * Audio::kSampleRate));
const float kRelease = 1 - std::exp(-1.f / (0.2f * Audio::kSampleRate));

// Bends what rises past the ceiling towards full scale, which it never reaches.
float SoftClip(float sample) {
  const float over = std::abs(sample) - kCeiling;
  if (over <= 0) return sample;
  const float room = 1 - kCeiling;
  return std::copysign(kCeiling + room * std::tanh(over / room), sample);
}

}  // namespace

void Limiter::Process(std::span<float> samples) {
  for (size_t i = 0; i + 1 < samples.size(); i += 2) {
    float& left = samples[i];
    float& right = samples[i + 1];
    const float peak = std::max(std::abs(left), std::abs(right));
    const float wanted = peak > kCeiling ? kCeiling / peak : 1;
    gain_ += (wanted - gain_) * (wanted < gain_ ? kAttack : kRelease);
    if (std::abs(wanted - gain_) < 1e-4f) gain_ = wanted;  // Else it would stop short of 1.
    left = SoftClip(left * gain_);
    right = SoftClip(right * gain_);
  }
}

}  // namespace nivalune
