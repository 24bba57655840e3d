#pragma once

namespace nivalune {

// How a clip starts playing.
struct Playback {
  float volume = 1;
  bool loop = false;
  double position = 0;  // Seconds into the clip.
};

// One playing of one clip. It falls silent when destroyed.
class Voice {
 public:
  virtual ~Voice() = default;

  // Returns false once the clip has ended.
  virtual bool Advance(double seconds) = 0;
  virtual double Position() const = 0;
  virtual void SetVolume(float volume) = 0;
};

}  // namespace nivalune
