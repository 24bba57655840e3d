/*
 * Tests the Mixer below Audio, sample by sample where possible. Most tests use a mixer that
 * renders when told to, through Listen; the last opens one that runs on a device's own time. Clips
 * are either played or streamed, and many tests do both, since both must sound alike. A Voice is
 * owned by whoever started it, and destroying it stops the sound with a short fade.
 */
#include "engine/audio/mixer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio/channels.h"
#include "engine/audio/tones.h"
#include "support/temp_folder.h"

namespace nivalune {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;
using testing::NotNull;

// Turns a 16-bit sample into the value expected in the mix for a single voice at full volume.
constexpr float kScale = Audio::kHeadroom / 32767;
constexpr size_t kNoiseFrames = Audio::kSampleRate * 3 / 10;  // Not a whole number of chunks.

// Left and right unlike each other and every neighbour, so that a frame out of place shows. At
// half scale, so that the mix stays below the limiter.
std::vector<int16_t> Noise() {
  std::vector<int16_t> samples(kNoiseFrames * 2);
  uint32_t state = 1;
  for (int16_t& sample : samples) {
    state = state * 1664525 + 1013904223;
    // The upper 16 bits give 0 to 65535, shifted to -32768 to 32767 and halved to about ±16384.
    // The state starts at 1 each time, so the noise is the same in every run.
    sample = static_cast<int16_t>((static_cast<int32_t>(state >> 16) - 32768) / 2);
  }
  return samples;
}

// The largest jump between neighbouring samples of the same channel. Left and right alternate,
// hence the distance of two; a click shows up as a large value.
float Step(const std::vector<float>& mix) {
  float step = 0;
  for (size_t i = 2; i < mix.size(); ++i) step = std::max(step, std::abs(mix[i] - mix[i - 2]));
  return step;
}

class MixerTest : public testing::Test {
 protected:
  // The members exist before this body runs, so noise_ is filled and the folder is there.
  MixerTest() {
    folder_.Write("noise.wav", WavFile(noise_, 2));
    folder_.Write("slow.wav", ToneFile(1, 2));
    folder_.Write("tone.wav", ToneFile(kPitch, 1));
  }

  std::filesystem::path File(const std::string& name) const { return folder_.Path() / name; }

  // Lets one test body cover both ways of playing a clip.
  std::unique_ptr<Voice> Start(bool stream, const std::string& name, const Playback& playback) {
    return stream ? mixer_->Stream(File(name), playback) : mixer_->Play(File(name), playback);
  }

  // As Audio does it: the mix, then the voices.
  std::vector<float> Listen(double seconds, const std::vector<Voice*>& voices = {}) {
    mixer_->Render(seconds);
    mixer_->Advance(seconds);
    // Only the voices passed in are told that time has gone by; a test that looks at the sound
    // alone can leave them out.
    for (Voice* voice : voices) voice->Advance(seconds);
    return mixer_->TakeMix();
  }

  static constexpr double kPitch = 440;

  const std::vector<int16_t> noise_ = Noise();
  TempFolder folder_;
  std::unique_ptr<Mixer> mixer_ = Mixer::Open(true);
};

TEST_F(MixerTest, GivesTheFramesOfAClipAtItsVolumeFromItsPositionAndRoundItsLoop) {
  struct Case {
    bool stream;
    bool loop;
    float volume;
    double position;
  };
  for (const Case& test : {Case{false, false, 0.5f, 0}, Case{false, true, 1, 0.2},
                           Case{true, false, 0.25f, 0.1}, Case{true, true, 1, 0.2}}) {
    SCOPED_TRACE(testing::Message() << "stream " << test.stream << ", loop " << test.loop);
    auto voice = Start(test.stream, "noise.wav",
                       {.volume = test.volume, .loop = test.loop, .position = test.position});
    const std::vector<float> mix = Listen(0.95, {voice.get()});
    const auto start = static_cast<size_t>(std::lround(test.position * Audio::kSampleRate));
    // A streamed clip fades in over the first 1/200 s, so its samples can't be compared until
    // then.
    const size_t rampFrames = test.stream ? Audio::kSampleRate / 200 + 1 : 0;
    ASSERT_EQ(mix.size(), std::lround(0.95 * Audio::kSampleRate) * 2);
    const float tolerance = 2 * kScale;  // Decoding may round a sample down.
    size_t wrong = mix.size();
    // Stops at the first sample that is off, and wrong keeps the mix's size if there is none.
    for (size_t i = rampFrames * 2; i < mix.size() && wrong == mix.size(); ++i) {
      size_t frame = start + i / 2;
      // With a start at 0.2 s, the frame heard after 0.15 s would be at 0.35 and wraps to 0.05 of
      // the 0.3 s clip. Without a loop, frames past the end count as silence.
      if (test.loop) frame %= kNoiseFrames;
      const float heard =
          frame < kNoiseFrames ? noise_[frame * 2 + i % 2] * (test.volume * kScale) : 0;
      if (std::abs(mix[i] - heard) > tolerance) wrong = i;
    }
    EXPECT_EQ(wrong, mix.size()) << "the first wrong sample";
    EXPECT_EQ(voice->Advance(0), test.loop);
    // 0.2 + 0.95 is 1.15, which leaves 0.25 after three full loops; the others stop at the clip's
    // end.
    EXPECT_NEAR(voice->Position(), test.loop ? 0.25 : 0.3, 1e-4);
    voice.reset();
    // Lets the fade of the released voice run out, or it would be heard in the next case.
    Listen(0.1);
  }
}

TEST_F(MixerTest, AStopOrAChangeOfVolumeGlidesWithoutAClick) {
  struct Case {
    const char* name;
    bool stream;
    float volume;
    std::function<void(std::unique_ptr<Voice>&)> change;
    float after;
  };
  const auto stop = [](std::unique_ptr<Voice>& voice) { voice.reset(); };
  const auto toFifth = [](std::unique_ptr<Voice>& voice) { voice->SetVolume(0.2f); };
  const auto toFull = [](std::unique_ptr<Voice>& voice) { voice->SetVolume(1); };
  for (const Case& test :
       {Case{"a stopped sound", false, 1, stop, 0}, Case{"a stopped track", true, 1, stop, 0},
        Case{"turned down", false, 1, toFifth, 0.2f}, Case{"turned up", true, 0.2f, toFull, 1}}) {
    SCOPED_TRACE(test.name);
    constexpr float kCrest = kToneAmplitude * Audio::kHeadroom;
    auto voice = Start(test.stream, "slow.wav", {.volume = test.volume, .position = 0.2});
    // From 0.2 s to 0.25 s, the crest of the one-second wave, where a sudden change would jump the
    // furthest.
    Listen(0.05);
    test.change(voice);
    const std::vector<float> mix = Listen(0.2);
    EXPECT_LT(Step(mix), 0.01);
    // The first sample after the change still has the old volume, so the glide begins where the
    // sound was.
    EXPECT_NEAR(mix.front(), kCrest * test.volume, 0.01);
    // 0.2 + 0.05 + 0.2 puts the last sample 0.45 s into the wave, where it is lower than at the
    // crest, times the new volume.
    EXPECT_NEAR(mix.back(), kCrest * test.after * std::sin(TonePhase(1, Audio::kSampleRate * 0.45)),
                0.01);
    if (!voice) {
      const std::vector<float> tail(mix.begin() + Audio::kSampleRate / 10 * 2, mix.end());
      EXPECT_THAT(tail, Each(0.f)) << "silent within 0.1 s";
    }
  }
}

TEST_F(MixerTest, EveryChannelBusyGivesNoVoiceUntilOneHasFadedOut) {
  std::vector<std::unique_ptr<Voice>> voices;
  // Played and streamed voices take turns, as both draw on the same channels.
  for (int i = 0; i < Channels::kCount; ++i) voices.push_back(Start(i % 2, "noise.wav", {}));
  EXPECT_THAT(voices, Each(NotNull()));
  EXPECT_EQ(mixer_->Play(File("noise.wav"), {}), nullptr);
  EXPECT_EQ(mixer_->Stream(File("noise.wav"), {}), nullptr);

  Listen(0.01);
  voices.pop_back();
  // Too short for the fade, so the channel is still taken. The clips last 0.3 s and 0.12 s pass in
  // all, so no other channel comes free by itself.
  Listen(0.01);
  EXPECT_EQ(mixer_->Play(File("noise.wav"), {}), nullptr) << "while it fades out";
  Listen(0.1);
  EXPECT_NE(mixer_->Stream(File("noise.wav"), {}), nullptr);
}

TEST_F(MixerTest, APileOfLoudVoicesIsTurnedDownWithinFullScaleAndKeepsItsShape) {
  std::vector<std::unique_ptr<Voice>> voices;
  for (int i = 0; i < Channels::kCount; ++i)
    voices.push_back(Start(false, "tone.wav", {.loop = true}));
  const std::vector<float> mix = Listen(1);
  EXPECT_THAT(mix, Each(AllOf(Ge(-1.f), Le(1.f))));
  // Clipped, a sine would come out nearly square: as loud at its peaks as on average.
  const std::vector<float> settled(mix.begin() + mix.size() / 2, mix.end());
  double power = 0;
  for (const float sample : settled) power += sample * sample;
  const float peak = *std::ranges::max_element(settled);
  // The peak of a sine is 1.41 times its root mean square, that of a square wave 1 time. Staying
  // above 1.35 means that the waves were scaled down and not cut off.
  EXPECT_GT(peak / std::sqrt(power / settled.size()), 1.35);
  EXPECT_GT(peak, 0.8);

  voices.clear();
  // Leaves time for the old voices to fade and for the level to come back up before one voice is
  // measured.
  Listen(1.5);
  const auto alone = Start(false, "tone.wav", {});
  EXPECT_NEAR(VolumeOf(kPitch, Listen(0.5)), 1, 0.01) << "heard at its own volume again";
}

TEST_F(MixerTest, ARecordingAtAnotherRateKeepsItsPitchAndLength) {
  for (const int rate : {22050, 48000}) {
    const std::string name = std::to_string(rate) + ".wav";
    folder_.Write(name, ToneFile(kPitch, 0.5, rate));
    for (const bool stream : {false, true}) {
      SCOPED_TRACE(testing::Message() << rate << " Hz, stream " << stream);
      const auto voice = Start(stream, name, {});
      // Played without conversion, the tone would have another pitch and VolumeOf would miss it.
      EXPECT_NEAR(VolumeOf(kPitch, Listen(0.45, {voice.get()})), 1, 0.02);
      EXPECT_TRUE(voice->Advance(0));
      // 0.45 + 0.07 goes just past the half second that the clip lasts, at whichever rate it was
      // recorded.
      Listen(0.07, {voice.get()});
      EXPECT_FALSE(voice->Advance(0));
    }
  }
}

TEST_F(MixerTest, ADeviceMixesOnItsOwnAndHoldsStillWhilePaused) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);  // Always there, and it keeps time as a card would.
  const auto device = Mixer::Open(false);
  // The variable holds for the whole process, so it is removed as soon as the device is open.
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_NE(device, nullptr);
  const auto voice = device->Play(File("tone.wav"), {});
  // Polls every 10 ms for about three seconds at most, as the device runs on its own time and no
  // exact moment can be expected.
  const auto waitFor = [&](auto done) {
    for (int tries = 0; tries < 300 && !done(); ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
  };
  EXPECT_TRUE(waitFor([&] { return voice->Position() > 0; }));
  device->SetPaused(true);
  const double paused = voice->Position();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(voice->Position(), paused);
  // Some of the one-second tone must be left, or the position would stand still simply because the
  // clip had ended.
  EXPECT_LT(paused, 0.9);
  device->SetPaused(false);
  // Advance(0) adds no time of its own, so the end is reached by the device's playing alone.
  EXPECT_TRUE(waitFor([&] { return !voice->Advance(0); }));
}

}  // namespace
}  // namespace nivalune
