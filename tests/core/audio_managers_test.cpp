/*
 * Drives the music and sound managers through scene changes, with generated tones in place of the
 * recordings. Tones of three seconds end soon enough for a test to wait for what follows them. The
 * fixture builds its own asset folder before the game starts; the tests then enter scenes, let
 * time pass, and read track volumes and counts of starts.
 */
#include "core/audio/music_manager.h"
#include "core/audio/sound_manager.h"
#include "core/navigation/back_button_press.h"
#include "core/stand_ins.h"
#include "engine/audio/tones.h"
#include "engine/platform/services.h"

namespace nivalune {
namespace {

namespace fs = std::filesystem;

// The game's assets, with tones of three seconds for its recordings.
class AudioManagers : public CoreTest {
 protected:
  AudioManagers() {
    const std::string tone = ToneFile(440, 3);
    assets_.Write("sounds/typing.wav", tone);
    for (const std::string_view name : kTrackNames) {
      assets_.Write("music/" + std::string(name) + ".wav", tone);
    }
    // The temporary folder already holds "sounds" and "music", so the real folders of those names
    // are not linked and the tones take their place. The real folder must be looked up before
    // options.assetsDir is changed below.
    for (const auto& real : fs::directory_iterator(WithDefaultFolders(options).assetsDir)) {
      const fs::path link = assets_.Path() / real.path().filename();
      if (!fs::exists(link)) fs::create_symlink(real, link);
    }
    options.assetsDir = assets_.Path();
  }

  MusicManager& Music() { return *MusicManager::instance; }
  int Starts(Track track) { return GetServices().audio.TimesPlayed(NameOf(track)); }

 private:
  TempFolder assets_;
};

TEST_F(AudioManagers, TheThemePlaysOnIntoTheHubAndItsEndBringsTheChapterTrack) {
  Enter("Intro");
  Enter("Girls");
  EXPECT_EQ(Music().VolumeOf(Track::destruction), 1);
  // Long enough for the three-second theme to end and the chapter track to reach full volume.
  Wait(7);
  EXPECT_EQ(Music().VolumeOf(Track::rpgMapMusic), 1);
  Enter("Girls");
  EXPECT_EQ(Starts(Track::rpgMapMusic), 1);
}

TEST_F(AudioManagers, ScenesCrossFadeAndATrackComesBackAfterItsOwnFadeOut) {
  Enter("Girls");
  Wait(2.1);
  Enter("Shop");
  Wait(1);
  EXPECT_NEAR(Music().VolumeOf(Track::rpgMapMusic), 0.5, 0.05);
  EXPECT_NEAR(Music().VolumeOf(Track::tenPastMidnight), 0.5, 0.05);
  // Turns back halfway through a two-second cross-fade. The track first finishes the second left
  // of its fade-out, then takes two seconds to rise, so it is full after 3 seconds, within the 3.2
  // waited.
  Enter("Girls");
  Wait(3.2);
  EXPECT_EQ(Music().VolumeOf(Track::rpgMapMusic), 1);
  EXPECT_FALSE(Music().IsPlaying(Track::tenPastMidnight));
}

TEST_F(AudioManagers, ALevelRestartsItsTrackUnlessAMarathonChainsIntoIt) {
  Enter("Run");
  Music().StartRunMusic(4, true);
  Enter("Run");
  Music().StartRunMusic(5, true);
  Wait(1.5);
  EXPECT_EQ(Music().VolumeOf(Track::mysticalJourney), 1) << "the scene's fade-out is over";

  Play("set runningMarathon true");
  Music().StartRunMusic(6, false);
  // The two starts belong to levels 4 and 5. Level 6 shares their track and adds none.
  EXPECT_EQ(Starts(Track::mysticalJourney), 2);
  Music().StartRunMusic(10, false);
  EXPECT_FALSE(Music().IsPlaying(Track::mysticalJourney));
}

TEST_F(AudioManagers, SwitchedOffTheyStartNothing) {
  Play("set music false\nset soundEffects false");
  // Drops whatever sounded before the settings were switched off, so that only later starts count.
  GetServices().audio.ForgetPlayed();
  Enter("Ending");
  Play("key Escape\nwait 1");
  SoundManager::instance->StartTyping();
  EXPECT_TRUE(GetServices().audio.Played().empty());
}

TEST_F(AudioManagers, TheBackButtonAbortsAndSilencesATerminalBeforeItLeavesTheChat) {
  Enter("Chat");
  Play("set runningTerminalCoroutine 3");
  SoundManager::instance->StartTyping();
  // The first press leaves the abort marker, the second clears it to 0, and neither leaves the
  // chat. Only the third press does.
  for (const int marker : {kTerminalAborted, 0}) {
    BackButtonPress::BackButtonPressed();
    Wait(0.1);
    EXPECT_EQ(Gc().runningTerminalCoroutine, marker);
    EXPECT_EQ(Scene(), "Chat");
  }
  // A loop that still sounded would not start again.
  SoundManager::instance->StartTyping();
  EXPECT_EQ(TimesPlayed(Sound::typing), 2);
  BackButtonPress::BackButtonPressed();
  Play("until Run 1");
}

}  // namespace
}  // namespace nivalune
