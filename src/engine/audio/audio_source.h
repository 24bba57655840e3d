#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice.h"
#include "engine/scene/behaviour.h"

namespace nivalune {

// Plays its clip, and one-shots over it. All of them stop when it is disabled, hidden or destroyed.
class AudioSource : public Behaviour {
 public:
  explicit AudioSource(AudioClip clip = {}, bool loop = false, bool playOnEnable = false)
      : clip(std::move(clip)), loop(loop), playOnEnable(playOnEnable) {}
  ~AudioSource() override;

  // A change to these is heard from the next Play.
  AudioClip clip;
  bool loop;
  bool playOnEnable;

  // Starts the clip afresh, or at a position that was set while it was not playing.
  void Play();
  void Stop();
  bool IsPlaying() const { return !voice_.expired(); }

  float Volume() const { return volume_; }
  void SetVolume(float volume);  // Held to 0..1.

  // In seconds.
  double Position() const;
  void SetPosition(double seconds);

  // The volume is scaled by the source's own.
  void PlayOnce(const AudioClip& oneShot, float volume = 1);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Silence();

  float volume_ = 1;
  double startPosition_ = 0;
  std::weak_ptr<Voice> voice_;
  std::vector<std::weak_ptr<Voice>> oneShots_;
};

}  // namespace nivalune
