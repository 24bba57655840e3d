/*
 * Sets saved progress through script commands, loads the achievements screen and checks the
 * points, the medals shown and the secret button. The full score is 24, and each shortfall takes
 * something away from a complete save to show what it costs. Medal buttons are also clicked to
 * step through their tiers.
 */
#include <gmock/gmock.h>

#include "core/game_control.h"
#include "engine/engine.h"
#include "frontend/achievements/ach_manager.h"
#include "playtest/screen_contents.h"
#include "support/game_test.h"

namespace nivalune {
namespace {

using testing::Not;

class Achievements : public GameTest {
 protected:
  // Loads the screen afresh each time, so the total reflects the progress set just before the
  // call.
  int Points() {
    Play("load Achievements");
    return engine().stage.scene().GetInChildren<AchManager>()->totalAchPoints;
  }
  void EarnEverything() {
    Play(R"(set reelStatus[0..98] 2
            set girlAccessories[1..99] 8 9 10
            set vadaEventsDone[0..30] true
            set itemsPurchased[8..10] 1
            set levelItemsCollected[0..91] 0 1 2 3 4 5 6 7 8 9
            set kizunaBow true
            set metSolomon true
            set gameClear true)");
  }
};

TEST_F(Achievements, EverythingEarnedOpensTheSecretAndAnythingLessDoesNot) {
  EXPECT_EQ(Points(), 0);
  EXPECT_TRUE(engine().stage.Find("AllYourText"));
  for (const Medal& medal : Medals()) {
    EXPECT_FALSE(engine().stage.Find(medal.name)) << medal.name;
    EXPECT_THAT(ShownTexts(), Not(testing::Contains(std::string(medal.title))));
  }
  // The last two find the edge of a tier: with slots 0 to 50 filled the score is 17, and losing
  // slot 50 as well drops it to 15.
  const std::pair<const char*, int> shortfalls[] = {
      {"set itemsPurchased[9] 0", 23},     {"set levelItemsCollected[5] 0 1 2 3 4 5 6 7 8", 23},
      {"set girlAccessories[99] 8 9", 23}, {"set vadaEventsDone[15] false", 22},
      {"set kizunaBow false", 20},         {"set reelStatus[51..98] 0", 17},
      {"set reelStatus[50..98] 0", 15}};
  for (const auto& [change, points] : shortfalls) {
    // Restores what the previous change took away, so that shortfalls do not add up.
    EarnEverything();
    Play(change);
    EXPECT_EQ(Points(), points) << change;
    EXPECT_FALSE(engine().stage.Find("SecretButton"));
  }
  EarnEverything();
  EXPECT_EQ(Points(), 24);
  Play("click DreamerButton");
  EXPECT_THAT(ShownTexts(), testing::Contains("BRZ SLV GLD"));
  Play("click SecretButton");
  EXPECT_TRUE(Gc().secretPanel->shown());
}

TEST_F(Achievements, AMedalCyclesThroughTheTiersThatItHas) {
  Play("set reelStatus[90] 2");
  EXPECT_EQ(Points(), 1);
  EXPECT_TRUE(engine().stage.Find("Adventurer"));
  EXPECT_FALSE(engine().stage.Find("Warrior")) << "a medal with no tier is hidden";
  // One reel earns a single tier, so the second click is already back at the first text.
  for (const char* text : {"Meet Infinity", " GLD", "Meet Infinity"}) {
    EXPECT_THAT(ShownTexts(), testing::Contains(text));
    Play("click AdventurerButton");
  }
}

}  // namespace
}  // namespace nivalune
