/*
 * Plays one-off effects through one source and gives typing and the heartbeat a looping source
 * each, so that either can be stopped without cutting off the rest. The player's setting is tested
 * when a sound starts.
 */
#include "core/audio/sound_manager.h"

#include "core/game_control.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace nivalune {
namespace {

AudioSource& AddLoop(Object& object, Sound sound) {
  AudioSource& source = object.Add<AudioSource>();
  source.clip = AudioClip::Sound(std::string(NameOf(sound)));
  source.loop = true;
  return source;
}

void StartLoop(AudioSource& loop) {
  // A second start while the loop sounds does nothing, so it does not jump back to its beginning.
  if (Gd().soundEffects && !loop.IsPlaying()) loop.Play();
}

}  // namespace

void SoundManager::OnCreate() {
  instance = this;
  effects_ = object().Add<AudioSource>();
  typing_ = AddLoop(object(), Sound::typing);
  heartBeat_ = AddLoop(object(), Sound::heartBeat);
}

void SoundManager::PlaySound(std::string_view name, float volume) {
  if (Gd().soundEffects) effects_->PlayOnce(AudioClip::Sound(std::string(name)), volume);
}

void SoundManager::StartTyping() { StartLoop(*typing_); }

// Not tied to the setting, so a loop can still be ended after effects are switched off.
void SoundManager::StopTyping() { typing_->Stop(); }

void SoundManager::StartHeartBeat() { StartLoop(*heartBeat_); }

void SoundManager::StopHeartBeat() { heartBeat_->Stop(); }

}  // namespace nivalune
