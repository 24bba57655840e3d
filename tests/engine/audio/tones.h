#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/audio.h"

namespace nivalune {

inline constexpr double kToneAmplitude = 0.5;

inline double TonePhase(double hertz, size_t frame, int rate = Audio::kSampleRate) {
  return 2 * std::numbers::pi * hertz * frame / rate;
}

// A WAV file of 16-bit samples, left and right by turns when there are two channels.
inline std::string WavFile(const std::vector<int16_t>& samples, int channels = 1,
                           int rate = Audio::kSampleRate) {
  const auto bytes = static_cast<uint32_t>(samples.size() * 2);
  const auto frameBytes = static_cast<uint32_t>(channels * 2);
  std::string file;
  const auto put = [&](std::initializer_list<uint32_t> words) {
    file.append(reinterpret_cast<const char*>(words.begin()), words.size() * 4);
  };
  file += "RIFF";
  put({36 + bytes});
  file += "WAVEfmt ";
  put({16, 0x0001u | static_cast<uint32_t>(channels) << 16, static_cast<uint32_t>(rate),
       rate * frameBytes, frameBytes | 16u << 16});
  file += "data";
  put({bytes});
  file.append(reinterpret_cast<const char*>(samples.data()), bytes);
  return file;
}

// A mono WAV file of a sine tone.
inline std::string ToneFile(double hertz, double seconds, int rate = Audio::kSampleRate) {
  std::vector<int16_t> samples(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<int16_t>(32767 * kToneAmplitude * std::sin(TonePhase(hertz, i, rate)));
  }
  return WavFile(samples, 1, rate);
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
