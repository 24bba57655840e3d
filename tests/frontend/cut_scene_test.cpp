/*
 * Runs the intro, the other story scenes and the credits against the clock, and leaves them by
 * waiting, by key, by tap or by the back key. What counts is which scene follows and which flags
 * are set in memory and in the saved record. Start gives each case a fresh save and a restarted
 * game, so nothing seen in one case carries over into the next.
 */
#include <gmock/gmock.h>

#include "core/game_control.h"
#include "engine/engine.h"
#include "engine/platform/services.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub/panels/reel_lines.h"
#include "playtest/screen_contents.h"
#include "support/game_test.h"

namespace nivalune {
namespace {

class CutScenes : public GameTest {
 protected:
  void Start(const std::string& script) {
    PrepareSave([](GameData&) {});
    Restart();
    // Registers Run and Chat as scenes that build nothing, so a test can arrive there without a
    // level or a talk starting up.
    for (const char* scene : {"Run", "Chat"}) Game().game.stage.AddScene(scene, [](Object&) {});
    Play(script);
  }
};

TEST_F(CutScenes, EachEndsOnTimeAndIsSkippedWithTheSameResult) {
  struct Case {
    std::string scene;
    double seconds;
    std::string next, nextByBackKey;
    std::function<bool()> result;
  };
  // The columns are the scene, its length in seconds, the scene that follows, the one that follows
  // the back key, and the state it must leave behind. Only Infinity leads somewhere else by the
  // back key.
  const Case cases[] = {
      {"Intro", 93.2, "Run", "Run",
       [&] { return SavedRecord().introShown && Gc().selectedGirlID == 2; }},
      {"Infinity", 61.7, "Girls", "Run", [] { return Gd().level90CutsceneShown; }},
      {"Zorine", 31.8, "Run", "Run",
       [&] { return SavedRecord().level99CutsceneShown && Gc().selectedGirlID == 100; }},
      {"Ending", 50.7, "Credits", "Credits", [] { return true; }},
      {"GameOver", 29.7, "Run", "Run", [] { return Gc().wentFromGameOverToRun; }}};
  for (const Case& c : cases) {
    for (const std::string way : {"", "key Space", "tap 9 9", "key Escape"}) {
      SCOPED_TRACE(c.scene + " " + way);
      Start("load " + c.scene + "\nkey Return");
      // Without a skip this stops 0.2 seconds short of the end, where the scene must still be up,
      // and the second waited below carries it past. With a skip it is also the check that the
      // Return key sent on loading did not end the scene.
      Wait(way.empty() ? c.seconds - 0.2 : 0.1);
      ASSERT_EQ(Scene(), c.scene);
      Play(way + "\nwait 1");
      EXPECT_EQ(Scene(), way == "key Escape" ? c.nextByBackKey : c.next);
      EXPECT_TRUE(c.result());
      EXPECT_EQ(TimesPlayed(Sound::closePanel), way.empty() ? 0 : 1);
    }
  }
  // Of the ways out of the level-90 scene, only the back key saves that it was seen.
  for (const std::string way : {"tap 9 9", "key Escape"}) {
    Start("load Infinity\nwait 0.1\n" + way + "\nwait 1");
    EXPECT_EQ(SavedRecord().level90CutsceneShown, way == "key Escape") << way;
  }
}

TEST_F(CutScenes, ACaptionOnItsOwnFadesInAndOutWithItsPlate) {
  Start("load Intro\nwait 35.15");
  Object& plate = *engine().stage.Find("Caption");
  // A reference, so the later checks read the colour as it is after each wait.
  const Color& words = plate.Child("Text").Need<Text>().color;
  EXPECT_NEAR(plate.Need<Image>().color.a, 0.5, 0.3);
  EXPECT_NEAR(words.a, plate.Need<Image>().color.a, 0.01);
  Wait(5);
  EXPECT_EQ(words.a, 1);
  Wait(6.2);
  EXPECT_NEAR(words.a, 0.5, 0.3);
  EXPECT_NEAR(words.a, plate.Need<Image>().color.a, 0.01);
  Wait(2);
  EXPECT_FALSE(plate.shown());
}

TEST_F(CutScenes, ASeenIntroOnlyRoutesUnlessItIsReplayed) {
  const std::string seen = "set introShown true\nset nightNum 31\n";
  // On this save a seen intro leads to Chat. With nightNum at 31 it leads to Girls for level 99
  // and to Run for level 57, and the until commands wait for just those scenes.
  Start("set introShown true\nload Intro\nuntil Chat 1");
  EXPECT_TRUE(Gc().talkingToVada);
  Start(seen + "set currentLevel 99\nload Intro\nuntil Girls 1");
  Start(seen + "set currentLevel 57\nload Intro\nuntil Run 1");
  EXPECT_EQ(Gc().selectedGirlID, 57);

  options.platform = Platform::kAndroid;
  Start(seen + "load MainMenu\nclick ExtrasButton\nwait 0.5\nclick ReplayIntroButton\nwait 5");
  ASSERT_EQ(Scene(), "Intro");
  // A replay is skipped to Girls and not to a level, and the flag that asked for it has to be
  // cleared.
  Play("tap 9 9\nuntil Girls 1");
  EXPECT_FALSE(Gc().replayIntroButtonPressed);
}

TEST_F(CutScenes, TheCreditsCountAsWatchedNearTheirEndAndThenWait) {
  Start("load Credits\nwait 49");
  EXPECT_FALSE(SavedRecord().creditsWatched);
  Wait(30);
  EXPECT_TRUE(SavedRecord().creditsWatched);
  EXPECT_THAT(ShownTexts(), testing::Contains("Thank you for playing!"));
  EXPECT_FALSE(engine().stage.Find("SayonaraImage"));
  // Short of the farewell, a reel says when she will be back.
  const Object& reel = *engine().stage.Find("ThankYouText/SeeYouReel/Window");
  ASSERT_TRUE(Game().RunUntil([&] { return !reel.Need<SetupReelLines>().reelsSpinning; }, 60));
  Wait(3.2);
  // The line in the window is the one whose y is exactly 0, so the search works only once the reel
  // has come to rest, which is why the spin and 3.2 more seconds are waited out first.
  const auto inWindow =
      std::ranges::find(reel.children(), 0.f, [](Object* line) { return line->position.y; });
  ASSERT_NE(inWindow, reel.children().end());
  EXPECT_EQ((*inWindow)->Need<Text>().text, "tomorrow!");
  Play("key Space\nuntil Girls 1\nset gameClear true\nload Credits\nwait 61");
  EXPECT_TRUE(engine().stage.Find("SayonaraImage"));
  EXPECT_FALSE(engine().stage.Find("ThankYouText/SeeYouReel"));
}

TEST_F(CutScenes, TheBackKeyLeavesTheCreditsUnwatched) {
  for (const std::string key : {"Escape", "XboxY"}) {
    // The long wait after leaving outlasts the point at which the credits would have counted as
    // watched, so it shows that nothing goes on counting in the background.
    Start("load Credits\nwait 5\nkey " + key + "\nuntil Girls 1\nwait 60");
    EXPECT_EQ(TimesPlayed(Sound::backButton), 1);
    EXPECT_FALSE(Gd().creditsWatched);
    EXPECT_FALSE(GetServices().device.keepAwake);
  }
}

}  // namespace
}  // namespace nivalune
