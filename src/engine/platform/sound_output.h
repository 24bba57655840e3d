#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace nivalune {

// The sound card, fed float stereo from a thread of SDL's. SDL converts it to what the card takes.
class SoundOutput {
 public:
  // Called on that thread with room for interleaved left and right samples, which it must fill.
  using Fill = std::function<void(std::span<float> samples)>;

  // Null when there is no sound device.
  static std::unique_ptr<SoundOutput> Open(int sampleRate, Fill fill);
  SoundOutput(const SoundOutput&) = delete;
  ~SoundOutput();

  void SetPaused(bool paused);

 private:
  explicit SoundOutput(Fill fill) : fill_(std::move(fill)) {}

  const Fill fill_;
  uint32_t device_ = 0;
};

}  // namespace nivalune
