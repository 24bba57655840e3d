/*
 * Runs the level scene up to her death and checks what the panel then offers, what a skip costs,
 * and how play resumes once lives are back. Each test lays out a level, sets saved values through
 * Play, opens the level and then reads the buttons, the texts and the saved record. The values
 * have to be in place before Open, because the panel depends on them.
 */
#include "support/run_scene_test.h"

namespace nivalune {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

using GameOverTest = RunSceneTest;

constexpr const char* kDeadly = "rockeye -2 -4";
constexpr const char* kStoryOver = "set currentLevel 99\nset eventsDone[45] true";
constexpr const char* kAiriRested = "set reelStatus[4] 2\nset girlAdventureTime[5] 25";
// Differs from the line above only in the 20 against 25; the cases expect TalkToAiri with this one
// and AdvWithAiri with the other.
constexpr const char* kAiriTired = "set reelStatus[4] 2\nset girlAdventureTime[5] 20";

// A button that another one covers is not pressable, so this checks the layout too.
TEST_F(GameOverTest, ThePanelOffersWhatFitsTheLivesTheStoryAndTheDevice) {
  const struct {
    Platform platform;
    int lives;
    const char* progress;
    std::vector<std::string> buttons;
  } kCases[] = {
      {Platform::kLinux, 2, "", {"Retry", "Skip"}},
      {Platform::kLinux, 2, kStoryOver, {"Retry", "Collection"}},
      {Platform::kLinux, 1, "", {"BattleDarkness"}},
      {Platform::kLinux, 1, kAiriRested, {"AdvWithAiri", "BattleDarkness"}},
      {Platform::kLinux, 0, kAiriRested, {"BattleDarkness", "Skip"}},
      {Platform::kLinux, 0, kStoryOver, {"VisitShop", "BattleDarkness", "Collection"}},
      {Platform::kAndroid, 1, kAiriTired, {"TalkToAiri", "ViewAd"}},
      {Platform::kIphone, 1, kStoryOver, {"VisitShop", "BattleDarkness", "Collection"}},
  };
  for (const auto& [platform, lives, progress, buttons] : kCases) {
    SCOPED_TRACE(fmt::format("{} lives; {}", lives, progress));
    options.platform = platform;
    PrepareSave([&](GameData& gd) { gd.nLives = lives; });
    UseLevels(kDeadly);
    Play(progress);
    Open(6);
    DieAndWaitForPanel();
    EXPECT_THAT(Buttons(), UnorderedElementsAreArray(buttons));
    // The death itself takes a life, so a start with 2 leaves one and the text is in the singular.
    // Starts with 1 and with 0 both end at none.
    EXPECT_THAT(ShownTexts(), Contains(lives == 2 ? "life left" : "No more lives!"));
    // The retry key must not get round a hidden button.
    if (lives < 2) Play("key Space");
    EXPECT_TRUE(Her().dead);
  }
}

TEST_F(GameOverTest, ASkipCosts500GoldAndLeavesTheDoorLocked) {
  UseLevels(kDeadly);
  Play("set nGold 499");
  Open(2);
  DieAndWaitForPanel();
  Play("click SkipButton\nwait 0.1");
  EXPECT_EQ(Manager().level, 2);

  // The panel is still open after the refused click, so one more gold is enough: 500 - 500 leaves
  // 0 and level 3 opens.
  Play("set nGold 500\nclick SkipButton\nwait 0.1");
  EXPECT_EQ(Manager().level, 3);
  EXPECT_EQ(SavedRecord().nGold, 0);
  EXPECT_EQ(SavedRecord().currentLevel, 3);
  // The record moves on to level 3, yet door 2 stays shut, which sets a skip apart from a clear.
  EXPECT_FALSE(SavedRecord().doorUnlocked[GirlSlot(2)]);
}

TEST_F(GameOverTest, ComingBackWithLivesWaitsForGo) {
  UseLevels();
  Play("set nLives 0\nset wentFromAdToRun true");
  Open(79);
  EXPECT_TRUE(Gc().wentFromAdToRun) << "no lives come first";

  // The game is not restarted between the turns, so the count of sounds runs on: 1, 2, 3.
  int shown = 0;
  for (const char* go : {"key Space", "key Return", "key XboxA"}) {
    SCOPED_TRACE(go);
    Play("set nLives 2\nset wentFromAdToRun true");
    Open(79);
    Wait(4);
    EXPECT_THAT(ShownTexts(), Contains("Tap \"Go\" to try again"));
    EXPECT_THAT(Buttons(), ElementsAre("Retry", "Skip"));
    EXPECT_EQ(TimesPlayed(Sound::happyConfirm), ++shown);
    // Four seconds have passed by now, so she is held back by the panel and not by a short delay.
    EXPECT_FALSE(Her().readyToStart);

    Play(go);
    Wait(3);
    EXPECT_TRUE(Her().levelStarted);
    // Coming back this way costs no life.
    EXPECT_EQ(Gd().nLives, 2);
  }
}

}  // namespace
}  // namespace nivalune
