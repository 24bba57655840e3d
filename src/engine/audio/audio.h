#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice.h"

namespace nivalune {

class Mixer;
class Resources;

enum class AudioMode {
  kDevice,    // The sound card; silent when there is none.
  kSilent,    // No threads and no decoding, but clips still take their time.
  kLoopback,  // Mixed into memory as time passes, for tests.
};

// Plays clips, any number at once.
class Audio {
 public:
  static constexpr int kSampleRate = 44100;
  // Every volume is scaled by this, which leaves room for music under a burst of effects.
  static constexpr float kHeadroom = 0.6f;

  Audio(const Resources& resources, AudioMode mode);
  ~Audio();

  // The voice expires when the clip ends or is stopped; at once when the clip is missing.
  std::weak_ptr<Voice> Play(const AudioClip& clip, const Playback& playback = {});
  void Stop(const std::weak_ptr<Voice>& voice);
  // In seconds; 0 when the clip is missing.
  double Length(const AudioClip& clip);

  // Called once a frame with real time: slow motion does not slow the sound.
  void Update(double seconds);
  void SetPaused(bool paused);

  // The names of the clips started, oldest first. Not kept in kDevice mode.
  const std::vector<std::string>& Played() const { return played_; }
  int TimesPlayed(std::string_view name) const;
  void ForgetPlayed() { played_.clear(); }

  // In kLoopback mode, what was mixed since the last call: left and right samples by turns.
  std::vector<float> TakeMix();

 private:
  struct ClipFile {
    std::filesystem::path path;
    double length = 0;
  };

  const ClipFile& Locate(const AudioClip& clip);

  const Resources& resources_;
  AudioMode mode_;
  bool paused_ = false;
  std::map<std::pair<bool, std::string>, ClipFile> files_;
  std::unique_ptr<Mixer> mixer_;  // Null when silent.
  std::vector<std::shared_ptr<Voice>> voices_;
  std::vector<std::string> played_;
};

}  // namespace nivalune
