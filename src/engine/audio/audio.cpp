/*
 * Plays named clips and tracks the voices that are sounding. Play finds the file and its length,
 * then takes a voice from the mixer or, failing that, a silent one that only keeps time. The
 * voices are held here and callers get weak pointers, which expire once Update or Stop drops the
 * voice. Update must be called regularly with the time passed, or clips do not end.
 */
#include "engine/audio/audio.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/decoder.h"
#include "engine/audio/mixer.h"
#include "engine/platform/failure.h"
#include "engine/storage/resources.h"

namespace nivalune {
namespace {

// Keeps a clip's time without a sound, so the game behaves the same with no sound card.
class SilentVoice : public Voice {
 public:
  SilentVoice(double length, const Playback& playback)
      : length_(length), position_(playback.position), loop_(playback.loop) {}

  bool Advance(double seconds) override {
    position_ += seconds;
    // The length is not zero here, since Play turns such clips away before making a voice.
    if (loop_) position_ = std::fmod(position_, length_);
    return position_ < length_;
  }
  double Position() const override { return position_; }
  void SetVolume(float) override {}

 private:
  double length_;
  double position_;
  bool loop_;
};

}  // namespace

Audio::Audio(const Resources& resources, AudioMode mode) : resources_(resources), mode_(mode) {
  // In silent mode `mixer_` stays null, which the other methods test for.
  if (mode != AudioMode::kSilent) mixer_ = Mixer::Open(mode == AudioMode::kLoopback);
}

Audio::~Audio() = default;

// The result is remembered even when the clip is missing, so the disk is searched and the warning
// given once per clip. Music and sounds of the same name are separate entries.
const Audio::ClipFile& Audio::Locate(const AudioClip& clip) {
  const auto [entry, isNew] = files_.try_emplace({clip.music, clip.name});
  ClipFile& file = entry->second;
  if (!isNew) return file;

  const char* folder = clip.music ? "music" : "sounds";
  auto path = resources_.Find(folder, clip.name, ".ogg");
  if (!path) path = resources_.Find(folder, clip.name, ".wav");
  if (path) file = {*path, Decoder(*path).Length()};
  if (file.length == 0) {
    Warn(fmt::format("the clip {}/{} is missing or unreadable", folder, clip.name));
  }
  return file;
}

std::weak_ptr<Voice> Audio::Play(const AudioClip& clip, const Playback& playback) {
  // Noted before any check, so a missing clip counts as played too. In device mode nothing is
  // noted, and TimesPlayed gives 0.
  if (mode_ != AudioMode::kDevice) played_.push_back(clip.name);
  const ClipFile& file = Locate(clip);
  if (file.length == 0) return {};

  Playback start = playback;
  start.position = std::max(start.position, 0.0);
  // Starting a looping 10-second clip at 12 begins at 2. Without the loop, the next test finds it
  // already over and returns an empty pointer.
  if (start.loop) start.position = std::fmod(start.position, file.length);
  if (start.position >= file.length) return {};

  std::shared_ptr<Voice> voice;
  if (mixer_)
    voice = clip.music ? mixer_->Stream(file.path, start) : mixer_->Play(file.path, start);
  if (!voice) voice = std::make_shared<SilentVoice>(file.length, start);
  return voices_.emplace_back(std::move(voice));
}

// If the voice has already ended, the lock gives null, which matches nothing in the list.
void Audio::Stop(const std::weak_ptr<Voice>& voice) { std::erase(voices_, voice.lock()); }

double Audio::Length(const AudioClip& clip) { return Locate(clip).length; }

void Audio::Update(double seconds) {
  // Silent voices stand still as well, so clips resume where they were.
  if (paused_) return;
  if (mixer_ && mode_ == AudioMode::kLoopback) mixer_->Render(seconds);
  if (mixer_) mixer_->Advance(seconds);
  // The test itself moves each voice on, and those that report their end are dropped.
  std::erase_if(voices_, [&](const auto& voice) { return !voice->Advance(seconds); });
}

void Audio::SetPaused(bool paused) {
  paused_ = paused;
  // The loopback mixer needs no call, because Update does not render it while paused.
  if (mixer_ && mode_ == AudioMode::kDevice) mixer_->SetPaused(paused);
}

int Audio::TimesPlayed(std::string_view name) const {
  return static_cast<int>(std::ranges::count(played_, name));
}

std::vector<float> Audio::TakeMix() { return mixer_ ? mixer_->TakeMix() : std::vector<float>(); }

}  // namespace nivalune
