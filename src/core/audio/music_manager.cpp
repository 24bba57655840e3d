/*
 * Gives each track its own audio source and moves between them by starting, stopping and fading.
 * Channels are indexed by Track, and currentMusic names the track last begun. Each channel has its
 * own fade-out, so several tracks can die away at once, but a single fadeInCo_ is shared, so a new
 * fade-in replaces the one before.
 */
#include "core/audio/music_manager.h"

#include <algorithm>

#include "core/audio/track_choice.h"
#include "core/game_control.h"
#include "core/rules/progress.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"

namespace nivalune {
namespace {

// How much of a fade this frame covers.
float FadeStep(float fadeTime) { return fadeTime > 0 ? engine().clock.delta() / fadeTime : 1; }

}  // namespace

void MusicManager::OnCreate() {
  instance = this;
  for (size_t i = 0; i < channels_.size(); ++i) {
    AudioSource& source = object().Add<AudioSource>();
    source.clip = AudioClip::Music(std::string(kTrackNames[i]));
    // The theme song alone does not loop, so IsPlaying turns false at its end, which is what
    // MusicCheck waits for.
    source.loop = static_cast<Track>(i) != Track::destruction;
    channels_[i].source = source;
  }
}

bool MusicManager::IsPlaying(Track track) const {
  return track != Track::none && ChannelOf(track).source->IsPlaying();
}

float MusicManager::VolumeOf(Track track) const {
  return IsPlaying(track) ? ChannelOf(track).source->Volume() : 0;
}

void MusicManager::Begin(Track track, float volume, float startAt) {
  Channel& channel = ChannelOf(track);
  // A fade-out left running would go on lowering the restarted track and then stop it.
  channel.fadeOut.Stop();
  channel.source->Stop();
  channel.source->SetVolume(volume);
  channel.source->SetPosition(startAt);
  channel.source->Play();
  currentMusic = track;
}

void MusicManager::PlayMusic(Track track) {
  if (!Gd().music || track == Track::none) return;
  // A fade-in still waiting its turn would otherwise begin its own track over this one.
  fadeInCo_.Stop();
  Begin(track, 1, 0);
}

void MusicManager::StopMusic(Track track) {
  if (track == Track::none) track = currentMusic;
  if (track != Track::none) ChannelOf(track).source->Stop();
  currentMusic = Track::none;
}

void MusicManager::FadeIn(Track track, float fadeTime, float startAt) {
  fadeInCo_.Stop();
  if (track != Track::none) fadeInCo_ = StartRoutine(RaiseVolume(track, fadeTime, startAt));
}

void MusicManager::FadeOut(Track track, float fadeTime) {
  // Done before the early return, so that even with nothing to fade out a pending fade-in is
  // cancelled.
  fadeInCo_.Stop();
  if (!Gd().music || !IsPlaying(track)) return;
  RoutineHandle& fadeOut = ChannelOf(track).fadeOut;
  fadeOut.Stop();
  fadeOut = StartRoutine(LowerVolume(track, fadeTime));
}

void MusicManager::CrossFadeTo(Track track, float fadeTime) {
  // FadeOut must come first: it stops fadeInCo_, and would cancel the new fade-in if the two were
  // swapped.
  FadeOut(currentMusic, fadeTime);
  FadeIn(track, fadeTime);
}

Routine MusicManager::RaiseVolume(Track track, float fadeTime, float startAt) {
  Channel& channel = ChannelOf(track);
  while (IsPlaying(track) && channel.fadeOut.running()) co_await NextFrame();
  // Checked after the wait, since music may have been switched off meanwhile.
  if (!Gd().music) co_return;
  Begin(track, 0, startAt);
  for (float volume = 0; volume < 1;) {
    co_await NextFrame();
    volume = std::min(volume + FadeStep(fadeTime), 1.f);
    channel.source->SetVolume(volume);
  }
}

Routine MusicManager::LowerVolume(Track track, float fadeTime) {
  AudioSource& source = *ChannelOf(track).source;
  // Steps are shares of the starting volume, so a fade from 0.5 takes as long as one from 1: over
  // 2 seconds, a frame of 0.5 seconds takes off 0.125, and four frames reach 0.
  const float startVolume = source.Volume();
  while (source.Volume() > 0) {
    co_await NextFrame();
    source.SetVolume(std::max(source.Volume() - startVolume * FadeStep(fadeTime), 0.f));
  }
  source.Stop();
}

Track MusicManager::GetChapterMusic() const { return ChapterTrack(TotalGirlsFound(Gd())); }

void MusicManager::StartChapterMusic() {
  if (const Track track = GetChapterMusic(); track != currentMusic) CrossFadeTo(track, 2);
}

void MusicManager::StartBossMusic() { CrossFadeTo(Track::rpgBattleClimaxV001, 1); }

void MusicManager::PlayHappyChestMusic() {
  StopMusic();
  FadeIn(Track::happyEndings, 1);
}

void MusicManager::StartHackingMusic() {
  musicCheckCo_.Stop();
  StopMusic();
  PlayMusic(Track::mayhem);
}

void MusicManager::StartRunMusic(int level, bool restartMarathonMusic) {
  const Track track = RunTrack(level);
  if (Gc().runningMarathon && !restartMarathonMusic) {
    // Levels 10 and 11 share a track, which plays on between them; level 12 has another and starts
    // it afresh.
    if (track == currentMusic) return;
    StopMusic();
  }
  // Any other track is left to the fade-out that the scene's load began.
  PlayMusic(track);
}

void MusicManager::TurnedMusicOff() {
  if (!IsPlaying(currentMusic)) return;
  StopMusic();
  musicCheckCo_.Stop();
}

// PlayMusic tests the music setting, so it must already be on when this is called.
void MusicManager::TurnedMusicOn() {
  if (!Gd().introShown) return;
  PlayMusic(GetChapterMusic());
  StartMusicCheck();
}

}  // namespace nivalune
