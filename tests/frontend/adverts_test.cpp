#include <gmock/gmock.h>

#include "core/game_control.h"
#include "engine/platform/services.h"
#include "frontend/adverts/stand_in_adverts.h"
#include "server/stand_in_server.h"
#include "support/run_scene_test.h"

namespace nivalune {
namespace {

class RewardedAdverts : public RunSceneTest {
 protected:
  RewardedAdverts() { options.platform = Platform::kAndroid; }
  static StandInAdverts& Service() { return static_cast<StandInAdverts&>(*GetServices().adverts); }
  void RunOutOfLives() {
    UseLevels("spikey 0 -4");
    Play("set nLives 1");
    Open(5);
    DieAndWaitForPanel();
    Wait(1);
    ASSERT_EQ(Gd().nLives, 0);
  }
};

TEST_F(RewardedAdverts, OnlyOneWatchedToItsEndGivesTwoLivesAndTheContinueScreen) {
  RunOutOfLives();
  // Closing the advert after 2 seconds must leave the lives at 0; the second one is left to run
  // out.
  Play("click ViewAdButton\nwait 2\nclick CloseAdButton\nwait 6");
  EXPECT_EQ(Gd().nLives, 0);
  Play("click ViewAdButton");
  WaitForNextScene();
  Wait(2);
  EXPECT_EQ(SavedRecord().nLives, 2);
  EXPECT_EQ(Scene(), "Run");
  EXPECT_THAT(PressableNames(), testing::Contains("RetryButton"));
  EXPECT_TRUE(Service().IsLoaded());
}

TEST_F(RewardedAdverts, FailuresAreToldOnTheButtonUntilALoadSucceeds) {
  StandInServer server;
  server.WriteSettings(dataFolder.Path());
  Game();
  Service().failToLoad = true;
  RunOutOfLives();
  // Looks half a second before and after the outcome is due, so for 10 seconds the standby text
  // must still be there at 9.5 and be replaced by 10.5.
  const auto retry = [&](double seconds, const char* outcome) {
    Play("click ViewAdButton");
    Wait(seconds - 0.5);
    EXPECT_THAT(ShownTexts(), testing::Contains("Trying to reload ad, standby..."));
    Wait(1);
    EXPECT_THAT(ShownTexts(), testing::Contains(outcome));
  };
  retry(10, "Failed to load ad. Press to retry.");
  // With 4 attempts counted, the next failure takes 15 seconds and changes its text.
  Gc().adLoadAttempts = 4;
  retry(15, "Failed a lot. Try restarting app.");
  Service().failToLoad = false;
  Service().failToShow = true;
  retry(10, "Failed to load ad. Press to retry.");
  Service().failToShow = false;
  retry(10, "Advertisement");
}

}  // namespace
}  // namespace nivalune
