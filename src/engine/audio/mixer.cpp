/*
 * Turns files into voices on numbered channels. Play decodes a whole file once and lets channels
 * read it in place; Stream gives each voice its own decoder, which tops up a ring when the voice
 * is advanced. A voice steers its channel by number and releases it when destroyed, and
 * Mixer::Advance collects it after the fade. Frames are mixed in the device's callback or, with
 * loopback, in Render.
 */
#include "engine/audio/mixer.h"

#include <cmath>
#include <map>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/audio/channels.h"
#include "engine/audio/decoder.h"
#include "engine/audio/resampler.h"
#include "engine/platform/sound_output.h"

namespace nivalune {
namespace {

// A second of music is decoded ahead, so it plays on through a scene load.
constexpr size_t kStreamAheadFrames = Audio::kSampleRate;
constexpr int64_t kStreamChunkFrames = Audio::kSampleRate / 10;

// A voice that holds a channel, which fades out when the voice goes.
class ChannelVoice : public Voice {
 public:
  ChannelVoice(Channels& channels, int channel) : channels_(channels), channel_(channel) {}
  ChannelVoice(const ChannelVoice&) = delete;
  ~ChannelVoice() override { channels_.Release(channel_); }

  // The time is ignored: mixing is what moves the channel on, so only the frames left in it count.
  bool Advance(double) override { return channels_.Playing(channel_); }
  double Position() const override {
    return static_cast<double>(channels_.Played(channel_)) / Audio::kSampleRate;
  }
  void SetVolume(float volume) override { channels_.SetVolume(channel_, volume); }

 protected:
  Channels& channels_;
  const int channel_;
};

// Decodes a track a little at a time, just ahead of what is heard.
class StreamVoice : public ChannelVoice {
 public:
  StreamVoice(Channels& channels, int channel, const std::filesystem::path& path,
              const Playback& playback)
      : ChannelVoice(channels, channel),
        decoder_(path),
        resampler_(decoder_.SampleRate()),
        loop_(playback.loop),
        start_(playback.position) {
    const auto frame = static_cast<int64_t>(playback.position * decoder_.SampleRate());
    if (frame > 0) decoder_.Seek(frame);
    // Fills the ring at once. The device may have mixed this channel already, but an empty stream
    // that is not marked last gives nothing and still counts as playing.
    Advance(0);
  }

  bool Advance(double seconds) override {
    while (!decoded_ && channels_.Queued(channel_) < kStreamAheadFrames) Decode();
    return ChannelVoice::Advance(seconds);
  }

  double Position() const override {
    const double position = start_ + ChannelVoice::Position();
    // The channel counts frames without wrapping: started at 50 s with 20 s played, a 60 s loop is
    // at 10 s.
    return loop_ ? std::fmod(position, decoder_.Length()) : position;
  }

  // Room for a second ahead, and for the chunk that goes past it.
  static constexpr size_t kRoomFrames = kStreamAheadFrames + 2 * kStreamChunkFrames;

 private:
  void Decode() {
    // At 48000 Hz this asks for 4801 frames, which become about 4410. The 1 makes up for the
    // division rounding down, and keeps a very low rate from asking for none.
    const auto wanted = kStreamChunkFrames * decoder_.SampleRate() / Audio::kSampleRate + 1;
    std::vector<int16_t> samples;
    int64_t missing = wanted - decoder_.Read(wanted, samples);
    while (loop_ && missing > 0) {
      decoder_.Seek(0);
      const int64_t read = decoder_.Read(missing, samples);
      // A recording with no frames would otherwise be rewound for ever.
      if (read == 0) break;
      missing -= read;
    }
    decoded_ = missing > 0;
    channels_.Feed(channel_, resampler_.Convert(std::move(samples)), decoded_);
  }

  Decoder decoder_;
  Resampler resampler_;
  bool loop_;
  double start_;
  bool decoded_ = false;  // To its end, when it does not loop.
};

}  // namespace

struct Mixer::Output {
  Channels channels;
  // A map does not move its entries when others are added, so the spans that channels hold into
  // these samples stay valid.
  std::map<std::filesystem::path, std::vector<int16_t>> sounds;
  std::unique_ptr<SoundOutput> device;  // Last, so that it stops mixing before the rest goes.
};

std::unique_ptr<Mixer> Mixer::Open(bool loopback) {
  auto output = std::make_unique<Output>();
  if (!loopback) {
    output->device = SoundOutput::Open(
        Audio::kSampleRate,
        [&channels = output->channels](std::span<float> samples) { channels.Mix(samples); });
    if (!output->device) return nullptr;
  }
  return std::unique_ptr<Mixer>(new Mixer(std::move(output)));
}

Mixer::Mixer(std::unique_ptr<Output> output) : output_(std::move(output)) {}

Mixer::~Mixer() = default;

std::unique_ptr<Voice> Mixer::Play(const std::filesystem::path& path, const Playback& playback) {
  // The entry stays even when the file cannot be read: it is then empty, and a channel started on
  // it has ended from the outset.
  const auto [sound, isNew] = output_->sounds.try_emplace(path);
  if (isNew) {
    Decoder decoder(path);
    std::vector<int16_t> samples;
    decoder.Read(decoder.Frames(), samples);
    sound->second = Resampler(decoder.SampleRate()).Convert(std::move(samples));
  }
  const int channel = output_->channels.Start(sound->second, playback);
  return channel < 0 ? nullptr : std::make_unique<ChannelVoice>(output_->channels, channel);
}

std::unique_ptr<Voice> Mixer::Stream(const std::filesystem::path& path, const Playback& playback) {
  const int channel = output_->channels.Start(
      std::make_unique<SampleRing>(StreamVoice::kRoomFrames), playback.volume);
  return channel < 0 ? nullptr
                     : std::make_unique<StreamVoice>(output_->channels, channel, path, playback);
}

void Mixer::SetPaused(bool paused) {
  output_->channels.SetPaused(paused);
  if (output_->device) output_->device->SetPaused(paused);
}

void Mixer::Advance(double) { output_->channels.Collect(); }

void Mixer::Render(double seconds) {
  // Fractions of a frame are carried over and may go below zero: 1/8 s is 5512.5 frames, so a
  // first call mixes 5513 and leaves -0.5, and a second mixes 5512.
  framesOwed_ += seconds * Audio::kSampleRate;
  const auto frames = std::lround(framesOwed_);
  if (frames <= 0) return;
  framesOwed_ -= static_cast<double>(frames);
  const size_t start = mix_.size();
  mix_.resize(start + frames * Decoder::kChannels);
  output_->channels.Mix(std::span(mix_).subspan(start));
}

std::vector<float> Mixer::TakeMix() { return std::exchange(mix_, {}); }

}  // namespace nivalune
