// Which music each scene gets.

#include "core/audio/music_manager.h"
#include "core/game_control.h"
#include "core/rules/progress.h"
#include "engine/engine.h"

namespace nivalune {
namespace {

constexpr float kSceneFade = 2;
constexpr float kRunFade = 1;
// Where the theme song makes its strong entry.
constexpr float kThemeEntry = 26;

// The intro hands straight on to the first level or to a dream, and is not worth its song.
bool IsIntroPassedOver() {
  // The intro has been seen, girl 2 is still to be found, and the player did not ask for a replay.
  const bool resumesTheRun =
      Gd().introShown && !IsGirlFound(Gd(), 2) && !Gc().replayIntroButtonPressed;
  return resumesTheRun || (TotalGirlsFound(Gd()) >= 2 && Gc().CanTalkToVada());
}

// Asked when a song has run out. A chat with Vada or a special event is left out because
// ChooseChatMusic gives those their own tracks.
bool WantsChapterMusic(const std::string& scene) {
  if (scene == "Chat") return !Gc().talkingToVada && !Gc().spEventActive;
  return scene == "Girls" || scene == "AdventureEvent" || scene == "MarathonMode" ||
         scene == "MainMenu";
}

}  // namespace

void MusicManager::OnStart() {
  if (Gd().music && Gd().introShown) StartMusicCheck();
}

// A scene not named here leaves the music as it is.
void MusicManager::OnSceneLoaded(const std::string& scene) {
  if (scene == "Girls" || scene == "MarathonMode") {
    ChooseHubMusic();
  } else if (scene == "Chat") {
    ChooseChatMusic();
  } else if (scene == "MainMenu") {
    ChooseTitleMusic();
  } else if (scene == "Credits") {
    CrossFadeTo(Track::still, kSceneFade);
  } else if (scene == "Achievements") {
    CrossFadeTo(Track::aWalkThroughTheCity, kSceneFade);
  } else if (scene == "Shop") {
    musicCheckCo_.Stop();
    CrossFadeTo(Track::tenPastMidnight, kSceneFade);
  } else if (scene == "Battle" || scene == "CardBattle" || scene == "Run") {
    // FadeOut keeps currentMusic set, so a check left running would take the faded track for a
    // song that has ended.
    musicCheckCo_.Stop();
    FadeOut(currentMusic, scene == "Run" ? kRunFade : kSceneFade);
  } else if (scene == "Ending" || scene == "Zorine" || scene == "GameOver") {
    PlayThemeSong();
  } else if (scene == "Intro") {
    if (!IsIntroPassedOver()) PlayThemeSong();
  } else if (scene == "Infinity") {
    // Stopping outright means that FadeIn has no fade-out to wait for, even if the theme song was
    // already playing.
    StopMusic();
    FadeIn(Track::destruction, kSceneFade, kThemeEntry);
    StartMusicCheck();
  }
}

void MusicManager::PlayThemeSong() {
  StopMusic();
  PlayMusic(Track::destruction);
  StartMusicCheck();
}

void MusicManager::ChooseHubMusic() {
  // The theme song is left to finish; MusicCheck then brings in the chapter's track.
  if (IsPlaying(Track::destruction) || Gc().showAlphabetPanel) return;
  if (GetChapterMusic() != currentMusic) {
    StartChapterMusic();
  } else if (VolumeOf(currentMusic) < 1) {
    // The right track can be current and yet faded or stopped. VolumeOf gives 0 for a stopped one,
    // so it is started again here.
    FadeIn(currentMusic, kSceneFade);
  }
}

void MusicManager::ChooseChatMusic() {
  // Vada's track wins if a special event is active too.
  if (Gc().talkingToVada) {
    CrossFadeTo(Track::lostAndFaltering, kSceneFade);
  } else if (Gc().spEventActive) {
    CrossFadeTo(Track::betterDaysAhead, kSceneFade);
  } else if (!IsPlaying(Track::destruction)) {
    StartChapterMusic();
  }
}

void MusicManager::ChooseTitleMusic() {
  if (!Gd().introShown) return;
  if (Gc().themeSongPlayed) {
    StartChapterMusic();
    musicCheckCo_.Stop();
  } else if (currentMusic != Track::destruction) {
    // Must precede PlayMusic, which overwrites currentMusic; the old track then fades beneath the
    // song.
    FadeOut(currentMusic, kSceneFade);
    PlayMusic(Track::destruction);
    Gc().themeSongPlayed = true;
    // A run or the shop may have stopped the check; without it the song would end in silence.
    StartMusicCheck();
  }
}

void MusicManager::StartMusicCheck() {
  musicCheckCo_.Stop();
  musicCheckCo_ = StartRoutine(MusicCheck());
}

// Looks once a second, so the next track may come up to a second late. None counts as still
// waiting, which covers the gap between StopMusic and a fade-in's start. The scene and the chapter
// are judged when the song ends, not when the check began.
Routine MusicManager::MusicCheck() {
  while (currentMusic == Track::none || IsPlaying(currentMusic)) co_await Seconds(1);
  if (WantsChapterMusic(engine().stage.sceneName())) FadeIn(GetChapterMusic(), kSceneFade);
}

}  // namespace nivalune
