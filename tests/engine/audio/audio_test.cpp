/*
 * Tests Audio as the game uses it: clips are started by name, time passes in Update, and the
 * result is read from TakeMix. In loopback mode the mix comes back to the test instead of going to
 * a device. Play hands out weak references, so an expired one means that the voice has ended, was
 * stopped or never started.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/audio/tones.h"
#include "engine/storage/resources.h"
#include "support/temp_folder.h"

namespace nivalune {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;

// Three pitches far apart, so that VolumeOf can measure each clip alone within a common mix.
constexpr double kLow = 440, kHigh = 1000, kBeep = 2000;
constexpr double kFrame = 1.0 / 60;

class AudioTest : public testing::Test {
 protected:
  AudioTest() {
    folder_.Write("music/low.wav", ToneFile(kLow, 3));
    folder_.Write("music/high.wav", ToneFile(kHigh, 3));
    folder_.Write("sounds/beep.wav", ToneFile(kBeep, 0.5));
  }

  // Steps like a game at 60 frames a second and returns all that was mixed since the last TakeMix,
  // so a test must take and drop what it doesn't want to measure.
  static std::vector<float> Listen(Audio& audio, double seconds) {
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) audio.Update(kFrame);
    return audio.TakeMix();
  }

  TempFolder folder_;
  Resources resources_{folder_.Path()};
};

TEST_F(AudioTest, MixesACrossFade) {
  Audio audio(resources_, AudioMode::kLoopback);
  const auto low = audio.Play(AudioClip::Music("low")).lock();
  const auto high = audio.Play(AudioClip::Music("high"), {.volume = 0}).lock();
  // At each step the two volumes add up to 1, and each tone must be heard at its own share.
  for (const float faded : {0.f, 0.25f, 0.5f, 0.75f, 1.f}) {
    low->SetVolume(1 - faded);
    high->SetVolume(faded);
    const auto mix = Listen(audio, 0.5);
    EXPECT_NEAR(VolumeOf(kLow, mix), 1 - faded, 0.03);
    EXPECT_NEAR(VolumeOf(kHigh, mix), faded, 0.03);
  }
}

TEST_F(AudioTest, OneShotsOverlapAndAPileOfThemDoesNotClip) {
  Audio audio(resources_, AudioMode::kLoopback);
  for (int i = 0; i < 2; ++i) audio.Play(AudioClip::Sound("beep"));
  // Two equal beeps started together add up to double volume; half a second later both have ended.
  EXPECT_NEAR(VolumeOf(kBeep, Listen(audio, 0.5)), 2, 0.05);
  EXPECT_NEAR(VolumeOf(kBeep, Listen(audio, 0.5)), 0, 0.02);

  for (int i = 0; i < 12; ++i) audio.Play(AudioClip::Sound("beep"));
  EXPECT_THAT(Listen(audio, 0.5), Each(AllOf(Ge(-1.001f), Le(1.001f))));
  // The two beeps from the start of the test count as well: 2 + 12.
  EXPECT_EQ(audio.TimesPlayed("beep"), 14);
}

TEST_F(AudioTest, ATrackLoopsWithoutAGapAndSurvivesAStall) {
  Audio audio(resources_, AudioMode::kLoopback);
  // Started half a second before its end, the track passes the loop point twice in the four
  // seconds.
  const auto track = audio.Play(AudioClip::Music("low"), {.loop = true, .position = 2.5});
  EXPECT_NEAR(VolumeOf(kLow, Listen(audio, 4)), 1, 0.01);  // A gap would shift the phase.
  // One update of two seconds stands for the stall. Its mix is thrown away, so that the next
  // measurement covers just what follows.
  audio.Update(2);
  audio.TakeMix();
  EXPECT_NEAR(VolumeOf(kLow, Listen(audio, 0.5)), 1, 0.03);
  audio.Stop(track);
  EXPECT_NEAR(VolumeOf(kLow, Listen(audio, 0.5)), 0, 0.02);
}

TEST_F(AudioTest, ATrackThatStartsOnALoudSampleRisesToItWithoutAClick) {
  // One slow wave a second hardly moves between neighbouring samples, and a quarter of a second in
  // it stands at its highest.
  folder_.Write("music/slow.wav", ToneFile(1, 1));
  Audio audio(resources_, AudioMode::kLoopback);
  audio.Play(AudioClip::Music("slow"), {.position = 0.25});  // At the crest.
  const auto mix = Listen(audio, 0.1);
  float step = 0, peak = 0;
  // Left and right samples alternate, so going by twos follows the left channel.
  for (size_t i = 2; i < mix.size(); i += 2) {
    step = std::max(step, std::abs(mix[i] - mix[i - 2]));
    peak = std::max(peak, mix[i]);
  }
  EXPECT_LT(step, 0.01);
  EXPECT_NEAR(peak, kToneAmplitude * Audio::kHeadroom, 0.01);
}

TEST_F(AudioTest, AVoiceStoppedMidSoundFadesOutWithoutAClick) {
  folder_.Write("music/slow.wav", ToneFile(1, 1));
  Audio audio(resources_, AudioMode::kLoopback);
  const auto voice = audio.Play(AudioClip::Music("slow"), {.position = 0.2});
  Listen(audio, 0.05);
  audio.Stop(voice);
  // The reference expires at once, although the sound itself is still fading out in the mix.
  EXPECT_TRUE(voice.expired());
  const auto mix = Listen(audio, 0.2);
  float step = 0;
  for (size_t i = 2; i < mix.size(); i += 2) step = std::max(step, std::abs(mix[i] - mix[i - 2]));
  EXPECT_LT(step, 0.01);
  // Together with the small steps this proves a fade: the mix begins near the old level and ends
  // at exactly zero.
  EXPECT_GT(mix.front(), 0.2);
  EXPECT_EQ(mix.back(), 0);
}

TEST_F(AudioTest, ASilentGameKeepsTheSameTimeAsAMixedOne) {
  for (const auto mode : {AudioMode::kSilent, AudioMode::kLoopback}) {
    Audio audio(resources_, mode);
    const auto once = audio.Play(AudioClip::Music("low"), {.position = 1});
    const auto track = audio.Play(AudioClip::Music("high"), {.loop = true, .position = 2});
    const auto loop = audio.Play(AudioClip::Sound("beep"), {.loop = true});
    Listen(audio, 1.9);
    ASSERT_FALSE(once.expired() || track.expired() || loop.expired());
    // The positions follow from 1.9 s of play: 1 + 1.9 is 2.9, 2 + 1.9 wraps at 3 to 0.9, and the
    // half-second beep has gone round three times and stands at 0.4.
    EXPECT_NEAR(once.lock()->Position(), 2.9, 0.02);
    EXPECT_NEAR(track.lock()->Position(), 0.9, 0.02);
    EXPECT_NEAR(loop.lock()->Position(), 0.4, 0.02);
    Listen(audio, 0.2);
    EXPECT_TRUE(once.expired());
  }
}

TEST_F(AudioTest, NoSoundDeviceGivesASilentGameAndNoComplaint) {
  const auto playWithoutADevice = [&] {
    // Set in the death test's child process alone, so the other tests keep their drivers. An empty
    // ALSA configuration leaves no device to open.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
    Audio audio(resources_, AudioMode::kDevice);
    const auto beep = audio.Play(AudioClip::Sound("beep"));
    const bool started = !beep.expired();
    Listen(audio, 0.6);
    // _exit runs no destructors, so the child has to remove its temporary folder itself.
    std::filesystem::remove_all(folder_.Path());
    // The beep must have started and then run out by time alone, 0.6 s being longer than its 0.5.
    _exit(started && beep.expired() ? 0 : 1);
  };
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // The drivers are chosen once per process.
  EXPECT_EXIT(playWithoutADevice(), testing::ExitedWithCode(0), "^$");
}

TEST_F(AudioTest, AMissingOrBrokenClipIsReportedOnce) {
  // Begins like an Ogg file but holds nothing to decode, so it fails later than a missing file
  // does.
  folder_.Write("sounds/broken.ogg", "OggS and no more");
  Audio audio(resources_, AudioMode::kSilent);
  testing::internal::CaptureStderr();
  for (const char* name : {"absent", "broken", "absent", "broken"}) {
    EXPECT_TRUE(audio.Play(AudioClip::Sound(name), {.loop = true}).expired());
  }
  // Two lines for four attempts, in the order of the first failures.
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::MatchesRegex("[^\n]*sounds/absent[^\n]*\n[^\n]*sounds/broken[^\n]*\n"));
}

}  // namespace
}  // namespace nivalune
