#pragma once

#include <array>

#include "core/audio/clips.h"
#include "engine/scene/behaviour.h"

namespace nivalune {

class AudioSource;

// Plays one track at a time, and chooses one whenever a scene loads. With music switched off,
// nothing starts or fades.
class MusicManager : public Behaviour {
 public:
  static inline Ref<MusicManager> instance;

  // The track last started; a fade-out does not clear it.
  Track currentMusic = Track::none;

  void OnCreate() override;
  void OnStart() override;
  void OnSceneLoaded(const std::string& scene) override;

  // From its start, at full volume.
  void PlayMusic(Track track);
  // The current track, unless another is given.
  void StopMusic(Track track = Track::none);
  // Each starts the fade and returns. A fade-in first lets a fade-out of its track finish.
  void FadeIn(Track track, float fadeTime, float startAt = 0);
  void FadeOut(Track track, float fadeTime);
  void CrossFadeTo(Track track, float fadeTime);

  bool IsPlaying(Track track) const;
  float VolumeOf(Track track) const;

  Track GetChapterMusic() const;
  void StartChapterMusic();
  void StartBossMusic();
  void PlayHappyChestMusic();
  void StartHackingMusic();
  void StopHackingMusic() { StartChapterMusic(); }
  // Without a restart, a marathon keeps one track running across the levels that share it.
  void StartRunMusic(int level, bool restartMarathonMusic);
  void TurnedMusicOff();
  void TurnedMusicOn();

 private:
  struct Channel {
    Ref<AudioSource> source;
    RoutineHandle fadeOut;
  };

  Channel& ChannelOf(Track track) { return channels_[static_cast<size_t>(track)]; }
  const Channel& ChannelOf(Track track) const { return channels_[static_cast<size_t>(track)]; }
  void Begin(Track track, float volume, float startAt);
  Routine RaiseVolume(Track track, float fadeTime, float startAt);
  Routine LowerVolume(Track track, float fadeTime);

  // The music check notices the end of the theme song and follows it with the chapter's track.
  void StartMusicCheck();
  Routine MusicCheck();

  void PlayThemeSong();
  void ChooseHubMusic();
  void ChooseChatMusic();
  void ChooseTitleMusic();

  std::array<Channel, std::size(kTrackNames)> channels_;
  RoutineHandle fadeInCo_;
  RoutineHandle musicCheckCo_;
};

}  // namespace nivalune
