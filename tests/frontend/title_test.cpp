/*
 * Plays the main menu as a new and as a returning player, and follows its buttons, settings, moon
 * and stars into the other scenes. Most tests shape a save, restart so that the game reads it, act
 * through Play scripts and then compare the live state with SavedRecord. Canvas buttons are
 * clicked by name, but the moon and stars are objects in the world, so Tap projects their position
 * to the screen first. Platform options and the settings file are set before a restart, since that
 * is when the game starts anew with them.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/audio/music_manager.h"
#include "core/effects/blinks.h"
#include "core/game_control.h"
#include "core/rules/new_game.h"
#include "core/save/save_format.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/platform/services.h"
#include "playtest/screen_contents.h"
#include "support/game_test.h"

namespace nivalune {
namespace {

using testing::Not;

class Title : public GameTest {
 protected:
  void StartAsReturningPlayer(int night = 3) {
    PrepareSave([&](GameData& gd) {
      gd.introShown = true;
      gd.nightNum = night;
    });
    Restart();

    Wait(0.1);
  }
  // The object must be on the stage, as the result of Find is dereferenced unchecked.
  Object& InSky(const std::string& name) { return *engine().stage.Find(name); }
  void Tap(const std::string& name) {
    const Vec2 at = Camera::Main()->WorldToScreen(InSky(name).WorldPosition());
    // The camera measures y from the bottom and the script from the top: on a screen 1280 high, a
    // point at y 1000 is tapped at 280.
    Play(fmt::format("tap {:.0f} {:.0f}\nwait 0.1", at.x, engine().screen.height - at.y));
  }
};

TEST_F(Title, PlayLeadsANewPlayerThroughTheIntroAndAReturningOneToTheHub) {
  Wait(0.1);
  // The list is exact, so a new player is offered no other button, such as ExtrasButton.
  EXPECT_THAT(PressableNames(), testing::ElementsAre("PlayButton", "OptionsButton"));
  Play("click PlayButton\nuntil Intro 1\nuntil Run 95");
  EXPECT_EQ(Gc().selectedGirlID, 2);
  // The playthrough above has left the intro marked as shown, so each restart is a returning
  // player's and any of these keys leads straight to the hub.
  for (const std::string key : {"Space", "Return", "XboxA"}) {
    Restart();
    Play("wait 0.1\nkey " + key + "\nuntil Girls 1");
  }
}

TEST_F(Title, SettingsActAtOnceAndSurviveARestart) {
  options.platform = Platform::kAndroid;
  StartAsReturningPlayer();
  ASSERT_TRUE(MusicManager::instance->IsPlaying(Track::destruction));
  // Each button is named for the present state, so pressing VibrationOnButton turns vibration off.
  // The single buzz comes from turning it on again.
  Play("click OptionsButton\nwait 0.5\nclick VibrationOnButton\nclick VibrationOffButton");
  EXPECT_EQ(GetServices().device.Vibrations(), 1);
  EXPECT_THAT(PressableNames(), Not(testing::Contains("NewGameButton")));
  EXPECT_THAT(PressableNames(), Not(testing::Contains("WebsiteButton")));
  Play("click VibrationOnButton\nclick MusicOnButton\nclick SixtyFPSOnButton");
  EXPECT_FALSE(MusicManager::instance->IsPlaying(Track::destruction));
  EXPECT_EQ(GetServices().device.targetFrameRate, 0);
  // Taken before sound is switched off. Neither that press nor the later ones may add to it, so
  // the setting has to act before its own click would be heard.
  const int toggles = TimesPlayed(Sound::toggleButton);
  Play("click SEOnButton\nclick CloseButton");
  EXPECT_EQ(TimesPlayed(Sound::toggleButton), toggles);

  Restart();
  Play("load Girls\nwait 0.5\nclick OptionsButton\nwait 0.5");
  EXPECT_THAT(PressableNames(), testing::IsSupersetOf({"MusicOffButton", "SEOffButton",
                                                       "VibrationOffButton", "SixtyFPSOffButton"}));
  // Leaves through the credits with the panel still open. The change must be saved without
  // CloseButton, and the panel's flag must be cleared or it would stay set in the next scene.
  Play("click SEOffButton\nclick CreditsButton\nuntil Credits 1");
  EXPECT_TRUE(SavedRecord().soundEffects);
  EXPECT_FALSE(Gc().optionsPanelActive);
}

TEST_F(Title, ALinkButtonIsGreyedOutUntilItHasAnAddress) {
  for (const bool set : {false, true}) {
    if (set) {
      dataFolder.Write(
          "settings.json",
          R"({"website": "https://example.org/w", "storePage": "https://example.org/s"})");
    }
    StartAsReturningPlayer();
    Play("click ExtrasButton\nwait 0.5");
    for (const char* button : {"StoreButton", "WebsiteButton"}) {
      // The count is compared with a bool, so it must be exactly 0 or 1 and a button listed twice
      // fails as well.
      EXPECT_EQ(std::ranges::count(PressableNames(), button), set) << button;
    }
    if (!set) continue;
    // The website is opened from the extras panel and again from the options panel, hence its
    // address appears twice below.
    Play(
        "click StoreButton\nclick WebsiteButton\nclick CloseButton\nwait 0.1\n"
        "click OptionsButton\nwait 0.5\nclick WebsiteButton");
    EXPECT_THAT(GetServices().device.OpenedLinks(),
                testing::ElementsAre("https://example.org/s", "https://example.org/w",
                                     "https://example.org/w"));
  }
}

TEST_F(Title, TenPressesInOneShowingStartANewGame) {
  const auto press = [&](int times) {
    // Opening the panel begins a new showing, which starts the count of presses again.
    Play("click OptionsButton\nwait 0.5");
    for (int i = 0; i < times; ++i) Play("click NewGameButton");
  };
  for (const std::string scene : {"MainMenu", "Girls"}) {
    Play("set introShown true\nset nGold 777\nset reelStatus[0..3] 2\nload " + scene +
         "\nwait 0.5");
    press(9);
    Play("click OptionsPanel/Panel/CloseButton\nwait 0.1");
    // Eighteen presses so far, but nine in each showing, so the gold is untouched. The next press
    // is the tenth of this showing and wipes the record.
    press(9);
    ASSERT_EQ(Gd().nGold, 777);
    Play("click NewGameButton\nuntil Intro 1\nwait 1");
    EXPECT_EQ(Scene(), "Intro");
    // Comparing the encoded forms covers every saved field at once. The time of the last night is
    // copied from the live data because it can't be known beforehand.
    EXPECT_EQ(EncodeGameData(SavedRecord()),
              EncodeGameData(NewGameData(Gd().lastNightTime, false)));
  }
}

TEST_F(Title, TheMoonCountsDownToTheNextDreamAndThenOpensIt) {
  StartAsReturningPlayer();
  // On night 31 a tap neither counts down nor opens the dream, even though the last night is long
  // past.
  Play("set lastNightTime 2020-01-01\nset nightNum 31");
  Tap("Moon");
  EXPECT_FALSE(engine().stage.Find("CountdownTimer"));

  Gd().nightNum = 3;
  Gd().lastNightTime = Gc().Now();
  Tap("Moon");
  // The wait is 23 hours. The prefix leaves out the last digit, so a few seconds may pass between
  // setting the time and reading the label.
  EXPECT_THAT(ShownTexts(), testing::Contains(testing::StartsWith("22:59:5")));
  // Once the hours are over the moon still stands by for a while, and it blinks only when it is
  // ready to be tapped.
  Play("hours 23\nwait 2");
  EXPECT_THAT(ShownTexts(), testing::Contains("Standby..."));
  EXPECT_FALSE(InSky("Moon").Need<BlinkingSprite>().enabled());
  Wait(30);
  EXPECT_TRUE(InSky("Moon").Need<BlinkingSprite>().enabled());

  Play("click OptionsButton\nwait 0.5");
  // An open panel shields the sky, so this tap must not start the dream that the same tap starts
  // once the panel is closed.
  Tap("Moon");
  Play("click CloseButton\nwait 0.1");
  EXPECT_EQ(Scene(), "MainMenu");
  Tap("Moon");
  EXPECT_EQ(Scene(), "Chat");
  Play("click EventButton");
  EXPECT_EQ(SavedRecord().nightNum, 4);
}

TEST_F(Title, AStarPaysOnceAndThenDances) {
  options.platform = Platform::kAndroid;
  StartAsReturningPlayer();
  // Status 2 puts a star in the sky and status 1 doesn't. Stars 7 and 68 stand 8 units apart, with
  // no gap left for 13.
  Play("set specialEventStatus[7] 2\nset specialEventStatus[13] 1\nset specialEventStatus[68] 2");
  const int gold = Gd().nGold;
  for (const bool visited : {false, true}) {
    Play("load MainMenu\nwait 0.3");
    EXPECT_FALSE(engine().stage.Find("Star13"));
    EXPECT_FLOAT_EQ(InSky("Star68").position.x - InSky("Star7").position.x, 8);
    // The star turns only on the second pass, after it has been visited.
    EXPECT_EQ(InSky("Star68").rotation != 0, visited);
    Tap("Star68");
    EXPECT_EQ(Scene(), "Chat");
    EXPECT_EQ(Gc().selectedGirlID, 68);
    // The same sum is expected on both passes, so the 5000 is paid on the first visit and not on
    // the second.
    EXPECT_EQ(SavedRecord().nGold, gold + 5000);
  }
}

TEST_F(Title, AWishMetInTheHubLightsAStarThatOpensHerSpecialChat) {
  PrepareSave([](GameData& gd) {
    gd.introShown = gd.eventsDone[kStoryRunDone] = gd.metSolomon = true;
    gd.reelStatus[GirlSlot(7)] = kReelStatusGirl;
    gd.girlAdventuresDone[7] = 43;
  });
  Play("wait 0.1\nclick PlayButton\nuntil Girls 1\nwait 0.2");
  Play("click Girl7/Canvas/ChatButton\nuntil Chat 1\nclick BackButton\nuntil Girls 1");
  // Item 9 is on the bag's third page, since 9 / 4 = 2 counting from 0, which takes two presses of
  // NextButton.
  Play(R"(click ShopButton
          until Shop 1
          click ShopItem9
          click BuyButton
          click BackButton
          until Girls 1
          click BagButtonOpen
          click NextButton
          click NextButton
          click Item9/Toggle
          wait 0.2
          click Girl7)");

  Restart();
  Wait(0.3);
  Tap("Star7");
  ASSERT_EQ(Scene(), "Chat");
  EXPECT_THAT(ShownTexts(), testing::Contains(testing::HasSubstr("The star unfolds")));
  // The ribbon cost 100 of the 300 gold and the star paid 5000, which makes 5200.
  EXPECT_EQ(SavedRecord().nGold, 300 - 100 + 5000);
  Play("click StarsButton\nuntil MainMenu 1");
  EXPECT_FALSE(Gc().spEventActive);
}

}  // namespace
}  // namespace nivalune
