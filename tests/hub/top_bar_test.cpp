/*
 * Exercises the bar at the top of the screen: reward icons flying to their places, the colour of a
 * level time, the charge of the bow and the clock of a marathon. Rewards are queued on the game
 * control and picked up by SetupScene, while the other tests set the record and then call the bar
 * or load a scene. The bar is reached through its global pointer, so a scene must be loaded before
 * Bar is used.
 */
#include <gmock/gmock.h>

#include "core/rules/marathon_modes.h"
#include "core/tables/colors.h"
#include "engine/ui/text.h"
#include "hub/ui_manager.h"
#include "playtest/screen_contents.h"
#include "support/game_test.h"

namespace nivalune {
namespace {

class TopBarTest : public GameTest {
 protected:
  void SetUp() override {
    LoadTestScene();
    Gc().SetupScene("Shop");
  }

  static UIManager& Bar() { return *UIManager::uim; }
  static std::vector<Object*> Icons() { return engine().stage.FindTagged("SmallItemGoldOrHeart"); }
};

TEST_F(TopBarTest, RewardsFlyIntoTheirIconsAndAreClearedAwayByTheNextScene) {
  GameControl& gc = Gc();
  gc.addToGold = {100, 5000};
  gc.addToLives = {kItemExtraLife};
  gc.addToBag = {kItemChoker};
  const Vec2 bagAtRest = Bar().bagImage->position;
  // Four rewards are queued and this call turns them into icons, emptying the queues. The second
  // call, 0.3 seconds later, must neither add icons nor remove those in flight.
  gc.SetupScene("Shop");
  EXPECT_TRUE(gc.addToGold.empty() && gc.addToLives.empty() && gc.addToBag.empty());
  Wait(0.3);
  gc.SetupScene("Shop");
  Wait(0.6);

  const std::vector<Object*> icons = Icons();
  ASSERT_EQ(icons.size(), 4) << "those under way are spared";
  const Object* const targets[] = {Bar().bagImage, engine().stage.Find("LivesIcon"),
                                   engine().stage.Find("GoldIcon"),
                                   engine().stage.Find("GoldIcon")};
  for (size_t i = 0; i < icons.size(); ++i) {
    EXPECT_LT(Distance(icons[i]->WorldPosition(), targets[i]->WorldPosition()), 10) << i;
  }
  // Besides arriving, the icons act on their targets: the gold icon is swollen and the bag is off
  // its resting place.
  EXPECT_GT(targets[2]->scale.x, 1);
  EXPECT_NE(Bar().bagImage->position, bagAtRest);

  // The icon that would have ended the shake goes with the others.
  gc.SetupScene("Shop");
  Wait(0.5);
  EXPECT_TRUE(Icons().empty());
  EXPECT_EQ(Bar().bagImage->position, bagAtRest);
}

TEST_F(TopBarTest, ALevelTimeIsColouredAgainstTheBestAndTheRecordsSplit) {
  // The time just run is 1000, and 0 stands for no time yet. Against a best of 1020 it is a new
  // best; equal to 1000 it is not. When the best is 900, the split decides the colour: 1020 is
  // beaten and gives green, 980 is missed and gives the losing colour, and no split gives white.
  const struct {
    int best, split;
    bool newBest;
    Color color;
  } kCases[] = {{0, 900, true, kLockedDoorGoldColor},
                {1020, 0, true, kLockedDoorGoldColor},
                {1000, 1000, false, kWhite},
                {900, 0, false, kWhite},
                {900, 1020, false, kDragonGreenChatColor},
                {900, 980, false, kLoseGoldColor}};
  Play("set marathonMode 2\nset selectedGirlID 4");
  Gc().currentLevelTimes[4] = 1000;
  for (const auto& [best, split, newBest, color] : kCases) {
    // Set again for each row, because a new best overwrites it with 1000.
    Gd().bestLevelTimes[4] = best;
    SetBestLevelTimeForMode(Gd(), kMaraModeCh2, 4, split);
    EXPECT_EQ(Bar().FlashLevelTime(), newBest);
    EXPECT_EQ(Gd().bestLevelTimes[4], newBest ? 1000 : best);
    EXPECT_EQ(Bar().levelTimeText->color, color);
  }

  const auto cheersIn2100 = [] {
    int cheers = 0;
    for (int i = 0; i < 2100; ++i) {
      Bar().FlashLevelTime();
      // Reads the flag and lowers it in one step, so a cheer is counted once and not carried into
      // the next round.
      cheers += std::exchange(Gc().showCheerGirl, false);
    }
    return cheers;
  };
  // That is one cheer in seven; with the charms below it becomes one in three. The best time is
  // still 900 from the last row, so no flash here is a new best.
  EXPECT_NEAR(cheersIn2100(), 300, 55);
  Gd().girlKHS[4] = kItemRibbonKneeHigh;
  Gd().girlAccessories[4] = {kItemLuckyRibbon};
  EXPECT_NEAR(cheersIn2100(), 700, 70);
}

TEST_F(TopBarTest, TheBowIsChargedByPairsAndFullOnlyWithEveryGirl) {
  // An odd girl out adds nothing: 7 girls count as 6. Rows must go upwards, since filling only
  // adds girls and never takes them away.
  for (const auto& [girls, charge] : {std::pair{7, "6%"}, {98, "98%"}, {99, "98%"}}) {
    std::fill_n(Gd().reelStatus.begin(), girls, kReelStatusGirl);
    Bar().ShowKizunaChargeIcon();
    EXPECT_THAT(ShownTexts(), testing::Contains(charge));
    EXPECT_EQ(Bar().kizunaChargeIcon->Child("FullMark").shown(), girls == 99);
  }
}

TEST_F(TopBarTest, NothingOfAMarathonIsLeftOnTheNextClock) {
  Play("set runningMarathon true\nset marathonMode 2\nset selectedGirlID 2");
  Play("set bestMaraTimes[2] 61000\nset bestCH2LevelTimes[2] 9000\nload Run");
  // Makes sure the marathon really put its title up; otherwise the checks at the end would pass
  // without proving anything.
  ASSERT_TRUE(Bar().currentPBTitle->shown());
  Bar().FlashLevelTime();
  Play("click MaraQuitButton\nuntil MarathonMode 1");
  Play("set runningMarathon false\nset selectedGirlID 100\nload Run");
  for (const Object* part : {Bar().currentPBTitle, Bar().levelTime, Bar().bestLevelTimeFM}) {
    EXPECT_FALSE(part->active()) << part->name;
  }
}

}  // namespace
}  // namespace nivalune
