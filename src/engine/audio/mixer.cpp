#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/audio/decoder.h"

namespace nivalune {
namespace {

// A second of music is queued ahead, so it plays on through a scene load.
constexpr int kStreamBuffers = 10;
constexpr int kStreamBufferFrames = Audio::kSampleRate / 10;
constexpr int kStereoSources = 128;
// A track may begin on a loud sample, such as its own echo laid over its start to loop.
constexpr int kRampInFrames = Audio::kSampleRate / 200;

void Upload(ALuint buffer, const std::vector<int16_t>& samples, int sampleRate) {
  alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(int16_t)), sampleRate);
}

// Having no sound card is no fault, but the drivers print a screenful about it.
ALCdevice* OpenDeviceQuietly() {
  const int standardError = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  if (standardError >= 0) dup2(nowhere, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  dup2(standardError, STDERR_FILENO);
  close(standardError);
  close(nowhere);
  return device;
}

// Zero when there are none left.
ALuint NewSource(float volume) {
  ALuint source = 0;
  alGenSources(1, &source);
  if (source == 0) return 0;
  alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);  // Left is left: no virtual speakers.
  alSourcef(source, AL_GAIN, volume);
  return source;
}

// Sources that have been let go, kept until the fall of their volume to nothing has been heard:
// cut off at once, a sound would end on a click.
class Fading {
 public:
  static constexpr double kSeconds = 0.1;

  Fading() = default;
  Fading(const Fading&) = delete;
  ~Fading() { Advance(kSeconds); }

  void Add(ALuint source, std::vector<ALuint> buffers) {
    alSourcef(source, AL_GAIN, 0);
    sources_.push_back({source, std::move(buffers), kSeconds});
  }

  void Advance(double seconds) {
    std::erase_if(sources_, [&](Source& fading) {
      fading.left -= seconds;
      if (fading.left > 1e-9) return false;
      alSourceStop(fading.source);
      alSourcei(fading.source, AL_BUFFER, AL_NONE);
      alDeleteSources(1, &fading.source);
      alDeleteBuffers(static_cast<ALsizei>(fading.buffers.size()), fading.buffers.data());
      return true;
    });
  }

 private:
  struct Source {
    ALuint source;
    std::vector<ALuint> buffers;
    double left;
  };

  std::vector<Source> sources_;
};

// A voice that owns an OpenAL source.
class SourceVoice : public Voice {
 public:
  SourceVoice(ALuint source, Fading& fading) : source_(source), fading_(fading) {}
  SourceVoice(const SourceVoice&) = delete;
  ~SourceVoice() override { fading_.Add(source_, std::move(buffers_)); }

  bool Advance(double) override { return Get(AL_SOURCE_STATE) == AL_PLAYING; }
  double Position() const override {
    ALfloat seconds = 0;
    alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
    return seconds;
  }
  void SetVolume(float volume) override { alSourcef(source_, AL_GAIN, volume); }

 protected:
  ALint Get(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
  }

  const ALuint source_;
  std::vector<ALuint> buffers_;  // Its own, which go with it.

 private:
  Fading& fading_;
};

// Decodes a track a little at a time, just ahead of what is heard.
class StreamVoice : public SourceVoice {
 public:
  StreamVoice(ALuint source, Fading& fading, const std::filesystem::path& path,
              const Playback& playback)
      : SourceVoice(source, fading),
        decoder_(path),
        loop_(playback.loop),
        framesPlayed_(static_cast<int64_t>(playback.position * decoder_.SampleRate())) {
    if (framesPlayed_ > 0) decoder_.Seek(framesPlayed_);
    buffers_.resize(kStreamBuffers);
    alGenBuffers(kStreamBuffers, buffers_.data());
    for (const ALuint buffer : buffers_) Queue(buffer, buffer == buffers_[0]);
    alSourcePlay(source_);
  }

  bool Advance(double seconds) override {
    // Asked first: a source that ran dry after the refill would repeat its old buffers.
    const bool playing = SourceVoice::Advance(seconds);
    for (int played = Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(source_, 1, &buffer);
      ALint bytes = 0;
      alGetBufferi(buffer, AL_SIZE, &bytes);
      framesPlayed_ += bytes / (Decoder::kChannels * sizeof(int16_t));
      Queue(buffer, false);
    }
    if (Get(AL_BUFFERS_QUEUED) == 0) return false;
    if (!playing) alSourcePlay(source_);  // A long stall starved it.
    return true;
  }

  double Position() const override {
    const double queueStart = static_cast<double>(framesPlayed_) / decoder_.SampleRate();
    return std::fmod(queueStart + SourceVoice::Position(), decoder_.Length());
  }

 private:
  void Queue(ALuint buffer, bool first) {
    std::vector<int16_t> samples;
    int64_t missing = kStreamBufferFrames - decoder_.Read(kStreamBufferFrames, samples);
    while (loop_ && missing > 0) {
      decoder_.Seek(0);
      const int64_t read = decoder_.Read(missing, samples);
      if (read == 0) break;
      missing -= read;
    }
    if (samples.empty()) return;
    if (first) RampIn(samples);
    Upload(buffer, samples, decoder_.SampleRate());
    alSourceQueueBuffers(source_, 1, &buffer);
  }

  static void RampIn(std::vector<int16_t>& samples) {
    const size_t frames = std::min<size_t>(kRampInFrames, samples.size() / Decoder::kChannels);
    for (size_t frame = 0; frame < frames; ++frame) {
      for (int channel = 0; channel < Decoder::kChannels; ++channel) {
        int16_t& sample = samples[frame * Decoder::kChannels + channel];
        sample = static_cast<int16_t>(sample * static_cast<float>(frame) / frames);
      }
    }
  }

  Decoder decoder_;
  bool loop_;
  int64_t framesPlayed_;
};

}  // namespace

struct Mixer::Output {
  ~Output() {
    fading.Advance(Fading::kSeconds);
    for (const auto& [path, buffer] : sounds) alDeleteBuffers(1, &buffer);
    if (context) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::map<std::filesystem::path, ALuint> sounds;
  Fading fading;
};

std::unique_ptr<Mixer> Mixer::Open(bool loopback) {
  auto output = std::make_unique<Output>();
  output->device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenDeviceQuietly();
  if (!output->device) return nullptr;

  std::vector<ALCint> attributes;
  const auto ask = [&](ALCint key, ALCint value) {
    attributes.push_back(key);
    attributes.push_back(value);
  };
  ask(ALC_STEREO_SOURCES, kStereoSources);
  ask(ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE);  // For the pile-ups that the headroom does not cover.
  ask(ALC_HRTF_SOFT, ALC_FALSE);
  // No effects are used, and each voice would carry the state of their sends.
  ask(ALC_MAX_AUXILIARY_SENDS, 0);
  if (loopback) {
    ask(ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT);
    ask(ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT);
    ask(ALC_FREQUENCY, Audio::kSampleRate);
  }
  attributes.push_back(0);
  output->context = alcCreateContext(output->device, attributes.data());
  if (!output->context || !alcMakeContextCurrent(output->context)) return nullptr;
  alListenerf(AL_GAIN, Audio::kHeadroom);
  return std::unique_ptr<Mixer>(new Mixer(std::move(output)));
}

Mixer::Mixer(std::unique_ptr<Output> output) : output_(std::move(output)) {}

Mixer::~Mixer() = default;

std::unique_ptr<Voice> Mixer::Play(const std::filesystem::path& path, const Playback& playback) {
  ALuint& buffer = output_->sounds[path];
  if (buffer == 0) {
    Decoder decoder(path);
    std::vector<int16_t> samples;
    decoder.Read(decoder.Frames(), samples);
    alGenBuffers(1, &buffer);
    Upload(buffer, samples, decoder.SampleRate());
  }
  const ALuint source = NewSource(playback.volume);
  if (source == 0) return nullptr;
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(source, AL_LOOPING, playback.loop);
  alSourcef(source, AL_SEC_OFFSET, static_cast<ALfloat>(playback.position));
  alSourcePlay(source);
  return std::make_unique<SourceVoice>(source, output_->fading);
}

std::unique_ptr<Voice> Mixer::Stream(const std::filesystem::path& path, const Playback& playback) {
  const ALuint source = NewSource(playback.volume);
  return source == 0 ? nullptr
                     : std::make_unique<StreamVoice>(source, output_->fading, path, playback);
}

void Mixer::SetPaused(bool paused) {
  (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(output_->device);
}

void Mixer::Advance(double seconds) { output_->fading.Advance(seconds); }

void Mixer::Render(double seconds) {
  framesOwed_ += seconds * Audio::kSampleRate;
  const auto frames = static_cast<ALCsizei>(std::lround(framesOwed_));
  if (frames <= 0) return;
  framesOwed_ -= frames;
  const size_t start = mix_.size();
  mix_.resize(start + frames * Decoder::kChannels);
  alcRenderSamplesSOFT(output_->device, &mix_[start], frames);
}

std::vector<float> Mixer::TakeMix() { return std::exchange(mix_, {}); }

}  // namespace nivalune
