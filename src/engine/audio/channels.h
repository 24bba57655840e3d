#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>

#include "engine/audio/limiter.h"
#include "engine/audio/sample_ring.h"
#include "engine/audio/voice.h"

namespace nivalune {

// The playings that make up the mix. The main thread starts and steers them by number while the
// sound device's thread mixes them, so each call takes the lock; the mix holds it for one buffer.
class Channels {
 public:
  static constexpr int kCount = 128;

  Channels() = default;
  Channels(const Channels&) = delete;

  // Both give -1 when every channel is busy. A clip must outlive its channel. A stream is fed
  // as it plays, and rises over its first frames.
  int Start(std::span<const int16_t> clip, const Playback& playback);
  int Start(std::unique_ptr<SampleRing> stream, float volume);

  // False once a clip has played to its end, or a stream has given its last frame.
  bool Playing(int channel) const;
  // For a clip, the frame that it has reached; for a stream, how many were taken from it.
  int64_t Played(int channel) const;
  // Changed over a few milliseconds, so that it does not click.
  void SetVolume(int channel, float volume);

  // Of a stream: the frames fed and not yet mixed.
  size_t Queued(int channel) const;
  // There must be room for them. `last` says that no more will come.
  void Feed(int channel, std::span<const int16_t> samples, bool last);

  // Its number can be given to another once it has faded out and been collected. While the output
  // is paused, nothing can be heard of it, so it goes at once.
  void Release(int channel);
  void SetPaused(bool paused);
  void Collect();

  // Overwrites the samples, left and right by turns, with the next frames of the mix.
  void Mix(std::span<float> samples);

 private:
  struct Channel {
    bool Next(float& left, float& right);
    bool Drained() const { return stream && last && stream->Frames() == 0; }
    bool Silent() const { return ended || Drained() || gain == 0; }

    bool busy = false;
    bool released = false;
    bool ended = false;
    std::span<const int16_t> clip;
    std::unique_ptr<SampleRing> stream;  // In place of a clip.
    bool loop = false;
    bool last = false;
    int64_t frame = 0;
    float gain = 0;
    float target = 0;
    float step = 0;  // Of the gain in each frame, towards its target.
  };

  Channel* Free();
  void Steer(Channel& channel, float target, int frames);

  mutable std::mutex mutex_;
  std::array<Channel, kCount> channels_;
  bool paused_ = false;
  Limiter limiter_;  // The mix's own, outside the lock.
};

}  // namespace nivalune
