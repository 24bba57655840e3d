/*
 * Checks the game's real recordings, first as files and then as they sound in play. The first
 * tests decode tracks and effects and measure loudness, peaks, offset and the seam of a loop. The
 * Mix tests run scenes with the mixer on, capture its output, and find how loudly a given track is
 * contained in it by matching it against the decoded file.
 */
#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

#include "core/audio/music_manager.h"
#include "core/audio/sound_manager.h"
#include "core/stand_ins.h"
#include "engine/audio/decoder.h"
#include "engine/platform/services.h"

namespace nivalune {
namespace {

namespace fs = std::filesystem;
using Samples = std::vector<float>;
using Stretch = std::span<const float>;

constexpr size_t kRate = Audio::kSampleRate;

fs::path Baked(std::string_view name) { return fs::path(WithDefaultFolders({}).assetsDir) / name; }
fs::path FileOf(std::string_view track) { return Baked("music") / (std::string(track) + ".ogg"); }

template <class T>
Samples LeftOf(const std::vector<T>& stereo, float scale) {
  Samples left(stereo.size() / 2);
  // Stereo samples are interleaved, so the left channel is every second one, starting with the
  // first.
  for (size_t i = 0; i < left.size(); ++i) left[i] = stereo[2 * i] * scale;
  return left;
}

// The left channel, from that second on.
Samples Read(const fs::path& file, int from = 0, int seconds = 1000) {
  Decoder decoder(file);
  decoder.Seek(from * kRate);
  std::vector<int16_t> stereo;
  // The file's own length bounds the request, so the default of 1000 seconds reads a shorter file
  // whole.
  decoder.Read(std::min<int64_t>(decoder.Frames(), seconds * kRate), stereo);
  return LeftOf(stereo, 1 / 32768.f);
}

// Mean power relative to full scale: a constant 0.1 has a mean square of 0.01 and gives -20. Pure
// silence gives minus infinity, which fails any "louder than" check. The sound must not be empty.
double Decibels(Stretch sound) {
  const float* first = sound.data();
  const double energy = std::inner_product(first, first + sound.size(), first, 0.0);
  return 10 * std::log10(energy / sound.size());
}

// The stretch must lie wholly inside the sound, as subspan does not check. Callers assert the
// length first.
Stretch Seconds(Stretch sound, double from, double length) {
  return sound.subspan(from * kRate, length * kRate);
}

// The largest distance from zero on either side, so -0.5 to 0.3 gives 0.5. Needs at least one
// sample.
float Peak(Stretch sound) {
  const auto [low, high] = std::minmax_element(sound.data(), sound.data() + sound.size());
  return std::max(-*low, *high);
}

// A click is a step across the seam that is larger than the steps on either side of it.
bool ClicksWhenLooped(Stretch sound) {
  constexpr size_t kNearby = 100;
  constexpr float kInaudible = 0.01f;  // About what the encoder's noise adds.
  float usual = 0;
  for (const Stretch side : {sound.first(kNearby), sound.last(kNearby)}) {
    for (size_t i = 1; i < kNearby; ++i) usual = std::max(usual, std::abs(side[i] - side[i - 1]));
  }
  // If the largest step near the ends is 0.02, a seam of up to 1.5 * 0.02 + 0.01 = 0.04 passes.
  // Both ends need at least 100 samples.
  return std::abs(sound.front() - sound.back()) > 1.5f * usual + kInaudible;
}

TEST(Recordings, TracksAreLongEvenlyLoudUnclippedAndSeamless) {
  std::vector<double> levels;
  for (const std::string_view name : kTrackNames) {
    SCOPED_TRACE(name);
    const Samples sound = Read(FileOf(name));
    ASSERT_GE(sound.size(), 45 * kRate);
    EXPECT_LT(Peak(sound), 0.89);
    EXPECT_FALSE(ClicksWhenLooped(sound));
    levels.push_back(Decibels(sound));
    EXPECT_NEAR(levels.back(), -20, 2);
  }
  // Stricter than the check of each track above: -18.5 and -21.5 are both within 2 of -20, but lie
  // 3 apart.
  EXPECT_LT(std::ranges::max(levels) - std::ranges::min(levels), 2);
}

TEST(Recordings, TheThemeCoversTheIntroAndEntersStronglyAt26Seconds) {
  const Samples theme = Read(FileOf(NameOf(Track::destruction)));
  ASSERT_GE(theme.size(), 95 * kRate);
  EXPECT_GT(Decibels(Seconds(theme, 26, 2)), Decibels(Seconds(theme, 24, 2)) + 2);
}

TEST(Recordings, EffectsAreAudibleUnclippedAndEndWithoutAClick) {
  for (const std::string_view name : kSoundNames) {
    EXPECT_TRUE(fs::exists(Baked("sounds") / (std::string(name) + ".wav"))) << name;
  }
  // Goes through the folder rather than the names, so a file that no name refers to is measured
  // too.
  for (const auto& file : fs::directory_iterator(Baked("sounds"))) {
    SCOPED_TRACE(file.path().filename());
    const Samples sound = Read(file);
    ASSERT_GT(sound.size(), kRate / 100);
    EXPECT_GT(Peak(sound), 0.03);
    EXPECT_LT(Peak(sound), 0.89);
    EXPECT_FALSE(ClicksWhenLooped(sound));
    // A sweep that sox cannot follow comes out as a constant offset: loud, yet unheard.
    const double offset = std::accumulate(sound.begin(), sound.end(), 0.0) / sound.size();
    // With a peak of 0.5, the average may stray from zero by less than 0.05.
    EXPECT_LT(std::abs(offset), 0.1 * Peak(sound));
  }
}

// The real recordings, through the managers and the mixer.
class Mix : public CoreTest {
 protected:
  Mix() { options.mixSound = true; }

  Samples Listen(double seconds) {
    // Throws away what was mixed before, so the result holds only the seconds waited here.
    GetServices().audio.TakeMix();
    Wait(seconds);
    return LeftOf(GetServices().audio.TakeMix(), 1);
  }

  // The volume at which `heard` holds the track, whose position was about `second` at its start.
  static double VolumeIn(const Samples& heard, Track track, int second) {
    constexpr size_t kLeeway = kRate / 8, kCompared = kRate / 5, kStride = 11;
    // Two seconds are read from one second before the expected place, so index kRate is that place
    // and the search can go an eighth of a second either way. The furthest index, about 1.33 *
    // kRate, stays inside. `second` must be at least 1.
    const Samples source = Read(FileOf(NameOf(track)), second - 1, 2);
    double bestMatch = 0, volume = 0;
    for (size_t start = kRate - kLeeway; start < kRate + kLeeway; ++start) {
      double shared = 0, own = 0;
      for (size_t i = 0; i < kCompared; i += kStride) {
        const double sample = source[start + i];
        shared += sample * heard[i];
        own += sample * sample;
      }
      // Keeps the offset that explains most of the heard sound, measured as shared^2 / own.
      // Written as a product, it needs no division while own may be 0. If the track is heard at
      // 0.4 of its level, shared / own is 0.4 at the right offset, whatever else is uncorrelated
      // with it.
      if (shared > 0 && shared * shared > bestMatch * own) {
        bestMatch = shared * shared / own;
        volume = shared / own;
      }
    }
    // Undoes the mixer's headroom, so that a track at full volume gives 1.
    return volume / Audio::kHeadroom;
  }
};

TEST_F(Mix, ASceneChangeCrossFades) {
  Enter("Girls");
  Wait(4);
  EXPECT_NEAR(VolumeIn(Listen(1), Track::rpgMapMusic, 4), 1, 0.05);
  Enter("Shop");
  Wait(1);
  const Samples halfway = Listen(2);
  // The old track has played 4 + 1 + 1 seconds by now, the new one 1. The tolerance is wide
  // because both volumes keep moving during the fifth of a second compared.
  EXPECT_NEAR(VolumeIn(halfway, Track::rpgMapMusic, 6), 0.5, 0.2);
  EXPECT_NEAR(VolumeIn(halfway, Track::tenPastMidnight, 1), 0.5, 0.2);
  const Samples after = Listen(1);
  EXPECT_NEAR(VolumeIn(after, Track::tenPastMidnight, 3), 1, 0.05);
}

TEST_F(Mix, TheThemesEndBringsTheChapterTrack) {
  Enter("Intro");
  Enter("Girls");
  Wait(Decoder(FileOf(NameOf(Track::destruction))).Length() - 1);
  const auto started = [] { return GetServices().audio.TimesPlayed(NameOf(Track::rpgMapMusic)); };
  EXPECT_FALSE(started());
  // Polls in steps of 0.05 s, finer than the eighth of a second VolumeIn() allows, so the four
  // seconds below count from a start known closely enough. It gives up after 2.5 s.
  for (int step = 0; step < 50 && !started(); ++step) Wait(0.05);
  Wait(4);
  EXPECT_NEAR(VolumeIn(Listen(1), Track::rpgMapMusic, 4), 1, 0.05);
}

TEST_F(Mix, InfinitysSceneTakesTheThemeUpAtItsEntry) {
  Enter("Infinity");
  Wait(3);
  // The theme starts at its entry at 26 seconds, and three more have passed.
  EXPECT_NEAR(VolumeIn(Listen(1), Track::destruction, 29), 1, 0.05);
}

TEST_F(Mix, EachSettingSilencesItsOwnKindOnly) {
  const auto playEffects = [] {
    PlaySound(Sound::gong);
    SoundManager::instance->StartTyping();
    SoundManager::instance->StartHeartBeat();
  };
  PrepareSave([](GameData& gd) { gd.music = gd.soundEffects = false; });
  Enter("Girls");
  playEffects();
  EXPECT_EQ(Peak(Listen(3)), 0);

  Gd().music = true;
  Enter("Shop");
  EXPECT_GT(Decibels(Listen(3)), -35);

  Gd().music = false;
  // Changing the setting alone does not stop a track that is already playing; the manager has to
  // be told.
  MusicManager::instance->TurnedMusicOff();
  Wait(0.1);
  EXPECT_LT(Peak(Listen(1)), 1e-4);

  Gd().soundEffects = true;
  playEffects();
  EXPECT_GT(Decibels(Listen(1)), -35);
}

}  // namespace
}  // namespace nivalune
