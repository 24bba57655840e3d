#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/voice.h"

namespace nivalune {

// The sound output behind Audio. Its voices must not outlive it.
class Mixer {
 public:
  // Null when there is no sound device.
  static std::unique_ptr<Mixer> Open(bool loopback);
  ~Mixer();

  // Both give null when every channel is busy. Play keeps the decoded clip for the next time.
  std::unique_ptr<Voice> Play(const std::filesystem::path& path, const Playback& playback);
  std::unique_ptr<Voice> Stream(const std::filesystem::path& path, const Playback& playback);

  void SetPaused(bool paused);
  // Lets go of the voices that have faded out since they were stopped.
  void Advance(double seconds);

  // A loopback mixer has no clock of its own.
  void Render(double seconds);
  std::vector<float> TakeMix();

 private:
  struct Output;
  explicit Mixer(std::unique_ptr<Output> output);

  std::unique_ptr<Output> output_;
  std::vector<float> mix_;
  double framesOwed_ = 0;
};

}  // namespace nivalune
