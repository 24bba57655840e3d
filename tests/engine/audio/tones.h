#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/audio.h"

namespace nivalune {

inline constexpr double kToneAmplitude = 0.5;

inline double TonePhase(double hertz, size_t frame) {
  return 2 * std::numbers::pi * hertz * frame / Audio::kSampleRate;
}

// A mono WAV file of a sine tone.
inline std::string ToneFile(double hertz, double seconds) {
  const auto frames = static_cast<uint32_t>(seconds * Audio::kSampleRate);
  std::string file;
  const auto put = [&](std::initializer_list<uint32_t> words) {
    file.append(reinterpret_cast<const char*>(words.begin()), words.size() * 4);
  };
  file += "RIFF";
  put({36 + frames * 2});
  file += "WAVEfmt ";
  put({16, 0x0001'0001, Audio::kSampleRate, Audio::kSampleRate * 2, 0x0010'0002});
  file += "data";
  put({frames * 2});
  for (size_t i = 0; i < frames; ++i) {
    const auto sample =
        static_cast<int16_t>(32767 * kToneAmplitude * std::sin(TonePhase(hertz, i)));
    file.append(reinterpret_cast<const char*>(&sample), 2);
  }
  return file;
}

// The volume at which a ToneFile of that pitch is heard in a mix.
inline double VolumeOf(double hertz, const std::vector<float>& mix) {
  const size_t frames = mix.size() / 2;
  double sine = 0, cosine = 0;
  for (size_t i = 0; i < frames; ++i) {
    sine += mix[2 * i] * std::sin(TonePhase(hertz, i));
    cosine += mix[2 * i] * std::cos(TonePhase(hertz, i));
  }
  return 2 * std::hypot(sine, cosine) / frames / (kToneAmplitude * Audio::kHeadroom);
}

}  // namespace nivalune
