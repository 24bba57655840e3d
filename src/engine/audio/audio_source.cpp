/*
 * Drives one main voice and a list of one-shots through the shared audio service. It holds them
 * weakly, so a voice that ends by itself simply expires here. A start position set in advance
 * waits in startPosition_ until Play uses it up.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/platform/services.h"

namespace nivalune {
namespace {

void StopVoice(const std::weak_ptr<Voice>& voice) {
  if (!voice.expired()) GetServices().audio.Stop(voice);
}

}  // namespace

AudioSource::~AudioSource() { Silence(); }

void AudioSource::Play() {
  StopVoice(voice_);
  // The exchange spends the start position: SetPosition(12) while stopped makes this Play begin at
  // 12 s and the next at 0.
  voice_ = GetServices().audio.Play(
      clip, {.volume = volume_, .loop = loop, .position = std::exchange(startPosition_, 0)});
}

void AudioSource::Stop() {
  StopVoice(voice_);
  startPosition_ = 0;
}

void AudioSource::SetVolume(float volume) {
  volume_ = volume > 0 ? std::min(volume, 1.f) : 0;  // Not a number counts as silence.
  if (const auto voice = voice_.lock()) voice->SetVolume(volume_);
}

double AudioSource::Position() const {
  const auto voice = voice_.lock();
  return voice ? voice->Position() : startPosition_;
}

void AudioSource::SetPosition(double seconds) {
  startPosition_ = seconds;
  if (IsPlaying()) Play();
}

// Scaled once, at the start: 0.5 from a source at 0.5 plays at 0.25, and a later SetVolume does
// not reach it.
void AudioSource::PlayOnce(const AudioClip& oneShot, float volume) {
  std::erase_if(oneShots_, [](const auto& voice) { return voice.expired(); });
  oneShots_.push_back(GetServices().audio.Play(oneShot, {.volume = volume * volume_}));
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Silence(); }

void AudioSource::Silence() {
  Stop();
  for (const auto& voice : oneShots_) StopVoice(voice);
}

}  // namespace nivalune
