/*
 * Plays a three-second tone through an AudioSource in a running engine and judges it by its
 * position and by the volume heard in the mix. Listen advances the game at 60 frames a second and
 * takes the mix gathered since the last call.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/audio/tones.h"
#include "engine/engine.h"
#include "engine/platform/services.h"
#include "engine/scene/object.h"
#include "support/temp_folder.h"

namespace nivalune {
namespace {

constexpr double kPitch = 440;

class AudioSourceTest : public testing::Test {
 protected:
  AudioSourceTest() { folder_.Write("music/theme.wav", ToneFile(kPitch, 3)); }

  double Listen(double seconds) {
    for (long frames = std::lround(seconds * 60); frames > 0; --frames) game_.Frame(1.0 / 60);
    return VolumeOf(kPitch, GetServices().audio.TakeMix());
  }

  TempFolder folder_;
  // Declared after folder_, whose path it needs, and destroyed before it.
  Engine game_{{.dataDir = folder_.Path(), .assetsDir = folder_.Path(), .mixSound = true}};
  Object& object_ = game_.stage.scene().AddChild("Speaker");
};

TEST_F(AudioSourceTest, APositionSetBeforehandServesOnePlayAndSlowMotionDoesNotSlowIt) {
  auto& source = object_.Add<AudioSource>(AudioClip::Music("theme"));
  game_.clock.timeScale = 0.1f;
  source.SetPosition(2);
  source.Play();
  // Slowed with the game, the sound would have reached only 2.09 instead of 2.9.
  Listen(0.9);
  EXPECT_NEAR(source.Position(), 2.9, 0.02);
  Listen(0.2);
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  // Back at the start and not at 2, as the first play used up the position.
  EXPECT_NEAR(source.Position(), 0, 0.02);
}

TEST_F(AudioSourceTest, ALoopSoundsOnlyWhileItsSourceIsEnabledAndAlive) {
  auto& source =
      object_.Add<AudioSource>(AudioClip::Music("theme"), /*loop=*/true, /*playOnEnable=*/true);
  source.SetVolume(7);
  // A volume of 7 is heard as 1, and four seconds take the three-second clip past its end.
  EXPECT_NEAR(Listen(4), 1, 0.02);
  source.SetEnabled(false);
  EXPECT_NEAR(Listen(1), 0, 0.02);
  // Set while the source is silent, this must hold when enabling it starts the loop again.
  source.SetVolume(0.5f);
  source.SetEnabled(true);
  EXPECT_NEAR(Listen(1), 0.5, 0.02);
  object_.Destroy();
  EXPECT_NEAR(Listen(1), 0, 0.02);
}

}  // namespace
}  // namespace nivalune
