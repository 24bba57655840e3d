#pragma once

#include "core/audio/clips.h"
#include "engine/scene/behaviour.h"

namespace nivalune {

class AudioSource;

// Plays the sound effects of every scene, while the player wants them.
class SoundManager : public Behaviour {
 public:
  static inline Ref<SoundManager> instance;

  void OnCreate() override;

  void PlaySound(Sound sound, float volume = 1) { PlaySound(NameOf(sound), volume); }
  // For a recording that belongs to one scene or enemy.
  void PlaySound(std::string_view name, float volume = 1);

  // The loops sound until they are stopped, even if effects are switched off meanwhile.
  void StartTyping();
  void StopTyping();
  void StartHeartBeat();
  void StopHeartBeat();

 private:
  Ref<AudioSource> effects_;
  Ref<AudioSource> typing_;
  Ref<AudioSource> heartBeat_;
};

inline void PlaySound(Sound sound) { SoundManager::instance->PlaySound(sound); }

}  // namespace nivalune
