#include <gmock/gmock.h>

#include <algorithm>

#include "core/rules/progress.h"
#include "core/stand_ins.h"
#include "core/tables/colors.h"
#include "core/tables/item_data.h"
#include "engine/net/md5.h"
#include "engine/platform/services.h"
#include "server/stand_in_server.h"

namespace nivalune {
namespace {

using testing::ElementsAre;
using Controller = CoreTest;

// Seconds of real time between two ticks of the charge and adventure timers.
constexpr double kTimerStep = 288;

TEST_F(Controller, AFirstStartWritesANewGameThatARestartReadsBack) {
  Game();
  GameData gd = SavedRecord();
  EXPECT_EQ(gd, Gd());
  EXPECT_EQ(gd.nGold, 300);
  EXPECT_EQ(HighestGirlFound(gd), 1);
  EXPECT_EQ(TotalDoorsFound(gd), 99);
  EXPECT_FALSE(gd.vibration);
  EXPECT_EQ(gd.girlEquipment[0], kRoleMagicalGirl);
  EXPECT_EQ(gd.girlKHS[21], kItemBuckleKneeHigh);
  EXPECT_EQ(gd.girlKHS[52], kItemLaceKneeHigh);

  // A nested list, a word and a date, three kinds of value that must survive being written and
  // read back.
  Play("set girlAccessories[3] 8 10\nset completedWords MIC\nset lastNightTime 2020-02-29");
  Gc().Save();
  gd = Gd();
  Restart();
  EXPECT_EQ(Gd(), gd);
}

// Versions compare as decimal numbers: 1.03 < 1.031 < 1.3 < 1.31 < 1.4. Records up to 1.03 have
// their level set back to 2, those from 1.031 on keep it, and a version above 1.31 is not lowered.
TEST_F(Controller, OldRecordsAreMigrated) {
  const struct {
    const char* before;
    const char* after;
    int level;
  } cases[] = {{"0", "1.31", 2},    {"1.03", "1.31", 2},  {"1.031", "1.31", 40},
               {"1.3", "1.31", 40}, {"1.31", "1.31", 40}, {"1.4", "1.4", 40}};
  for (const auto& row : cases) {
    PrepareSave([&](GameData& gd) {
      gd.gameDataCreationVersion = row.before;
      gd.currentLevel = 40;
      gd.nItems.resize(20, 7);
    });
    Restart();
    const GameData saved = SavedRecord();
    EXPECT_EQ(saved.gameDataCreationVersion, row.after);
    EXPECT_EQ(saved.currentLevel, row.level) << row.before;
    EXPECT_EQ(saved.nItems.size(), 20u);
  }
}

TEST_F(Controller, FitsTheDevice) {
  Game();
  EXPECT_EQ(Gc().baseScale, 1);
  EXPECT_EQ(ItemData::GetItemCost(kItemExtraLife), 50);

  // Platform and size are set before Restart() so that the new start picks them up.
  options.platform = Platform::kAndroid;
  options.size = {1080, 2340};
  Restart();
  EXPECT_FLOAT_EQ(Gc().baseScale, 0.79f);
  EXPECT_EQ(ItemData::GetItemCost(kItemExtraLife), 1000);
  Gc().QuitTheGamePlease();
  EXPECT_TRUE(engine().quitting());
}

TEST_F(Controller, SavesOnEveryResumeButTheFirst) {
  Play("set nGold 5");
  // Neither this first resume nor the pause after it writes, so the file still holds 300. The
  // second resume saves the 5.
  Gc().OnAppPaused(false);
  Gc().OnAppPaused(true);
  EXPECT_EQ(SavedRecord().nGold, 300);
  Gc().OnAppPaused(false);
  EXPECT_EQ(SavedRecord().nGold, 5);
}

TEST_F(Controller, TimersRunOnceEachInRealTimeAndAcrossANewGame) {
  PrepareSave([](GameData& gd) { gd.nItems[kItemKizunaBow] = 1; });
  // The pending gold must vanish with the old game, or it would be added to the new one's 300. Ten
  // frames a second keep the 577 seconds waited below to 5,770 frames.
  Play("fps 10\nset addToGold 50\nset nGold 1");
  Gc().ClearDataAndStartNewGame();
  EXPECT_TRUE(Gc().addToGold.empty());
  EXPECT_EQ(SavedRecord().nGold, 300);

  const StandInBar& bar = AddBar();
  // Should this call add a second timer beside one already running, two steps would count twice
  // and the charge would go from 24 to 28.
  Gc().StartKizunaChargeCheck();
  // Stopped game time must not hold the timers up.
  engine().clock.timeScale = 0;
  Play("set kizunaCharge 24\nset reelStatus[99] 2\nset girlAdventureTime[1] 99");
  Wait(2 * kTimerStep + 1);
  EXPECT_EQ(Gd().kizunaCharge, 26);
  // Two ticks, yet the bag is refreshed once.
  EXPECT_EQ(bar.bagRefreshes, 1);
  EXPECT_EQ(Gd().girlAdventureTime[0], 2);
  // Rises from 99 to 100 and stays there at the second tick, so 100 is the cap.
  EXPECT_EQ(Gd().girlAdventureTime[1], 100);
  EXPECT_EQ(Gd().girlAdventureTime[2], 0);
}

TEST_F(Controller, TheItemCounterRewardsAndCountsDown) {
  Object& entry = LoadTestScene();
  const Text& label = entry.AddChild("QuantityCanvas").AddChild("ItemTotal").Add<Text>();
  const int item = Gc().AwardOmegaItem();
  const GameData saved = SavedRecord();
  // An extra life is counted in nLives, which starts at 3; other items are counted in nItems.
  EXPECT_EQ(item == kItemExtraLife ? saved.nLives - 3 : saved.nItems[item], 1);

  Play("set bagPanelOpen true\nwait 0.5");
  Gc().DoOmegaCountdown(entry);
  // Half a second after the award, 21 hours less 0.5 s is cut down to whole seconds, not rounded.
  EXPECT_EQ(label.text, "20:59:59");
  Wait(11);
  EXPECT_EQ(label.text, "...");
  Play("set bagPanelOpen false\nhours 21");
  Gc().DoOmegaCountdown(entry);
  Wait(1.1);
  EXPECT_EQ(label.text, "Ready!");
}

TEST_F(Controller, TheStoryRunVisitsEveryLevelWithIchikasEscapeAfter64) {
  Game();
  std::vector<int> expected;
  for (int level = 2; level < 99; ++level) expected.push_back(level);
  // Level 1 goes in just before 65, which gives 63, 64, 1, 65, 66.
  expected.insert(std::ranges::find(expected, 65), 1);

  std::vector<int> played;
  // The bound of 200 ends the loop if the order of levels ever runs in a circle.
  while (!IsStoryRunOver(Gd()) && played.size() < 200) {
    played.push_back(Gc().selectedGirlID = Gd().currentLevel);
    // The open door marks the level as cleared; SetCurrentLevel() then moves currentLevel on to
    // the next one.
    Gd().doorUnlocked[GirlSlot(played.back())] = true;
    Gc().SetCurrentLevel();
  }
  EXPECT_EQ(played, expected);
  EXPECT_TRUE(Gd().eventsDone[kStoryRunDone]);
}

TEST_F(Controller, ClearingTheLastDoorOutOfTurnEndsTheStoryRunToo) {
  // Slots count from 0, so doorUnlocked[98] belongs to level 99. currentLevel is still that of a
  // new game, far from the end.
  Play("set selectedGirlID 99\nset doorUnlocked[98] true");
  Gc().SetCurrentLevel();
  EXPECT_TRUE(Gd().eventsDone[kStoryRunDone]) << "or the shop and the final level would stay shut";
}

TEST_F(Controller, ALevelClearIsPostedWithItsFieldsInOrderAndItsDigest) {
  StandInServer server({.secretHashKey = "8letters"});
  dataFolder.Write("settings.json", R"({"secretHashKey": "8letters"})");
  server.WriteSettings(dataFolder.Path());
  options.platform = Platform::kIphone;
  // Level 100 is kept at index 0 of the per-level lists, so its deaths are 4 and its single
  // collected item makes levelItems 1. The two items under index 2 belong to another level.
  Play(R"(set selectedGirlID 100
          set levelDeaths[0] 4
          set nDeaths 9
          set levelItemsCollected[0] 0
          set levelItemsCollected[2] 0 1)");
  Gc().LogLevelClear();
  // The post is sent in the background, so its arrival must be awaited before the server is asked.
  ASSERT_TRUE(Game().RunUntil([] { return GetServices().web.PostsUnderWay() == 0; }, 20));

  const std::vector<ReceivedPost> posts = server.PostsTo("/logdatawqm.php");
  ASSERT_EQ(posts.size(), 1u);
  // The digest covers only the level followed by the key, here "100" and "8letters". The other
  // fields do not enter into it.
  const Form expected = {{"task", "logevent"},
                         {"deviceID", GetServices().DeviceId()},
                         {"level", "100"},
                         {"levelDeaths", "4"},
                         {"levelItems", "1"},
                         {"nGold", "300"},
                         {"nLives", "3"},
                         {"nDeaths", "9"},
                         {"nItems", "3"},
                         {"nightNum", "0"},
                         {"appVer", "1.31"},
                         {"deviceTypeID", "3"},
                         {"hash", Md5Hex("1008letters")}};
  EXPECT_EQ(posts[0].form, expected);
}

TEST_F(Controller, TheTopBarShowsWhatEachSceneNeeds) {
  StandInBar& bar = AddBar();
  Gc().SetupScene("Girls");
  EXPECT_TRUE(bar.optionsButton->shown());
  EXPECT_FALSE(bar.backButton->shown() || bar.shopButton->shown());

  Play("set selectedGirlID 1");
  Gc().SetupScene("Chat");
  EXPECT_FALSE(bar.replayButton->shown() || bar.optionsButton->shown());
  Play("set midtroShown true");
  Gc().SetupScene("Chat");
  EXPECT_TRUE(bar.replayButton->shown() && bar.chatCounter);

  Gc().SetupScene("Intro");
  EXPECT_FALSE(bar.object().shown());
  EXPECT_TRUE(GetServices().device.keepAwake);

  // With these values the bar reads level 2 of 9, and 61000 milliseconds are written as 1:01.00.
  Play("set runningMarathon true\nset marathonMode 2\nset selectedGirlID 2");
  Play("set bestMaraTimes[2] 61000");
  Gc().SetupScene("Run");
  EXPECT_FALSE(GetServices().device.keepAwake);
  EXPECT_EQ(bar.maraStatusText->text, "CH.2 marathon, Lv.2/9");
  EXPECT_EQ(bar.maraTimeText->text, "1:01.00");
  EXPECT_EQ(bar.maraTimeText->color, kLockedDoorGoldColor);
  EXPECT_TRUE(bar.maraQuitButton->shown());

  // At level 2 the marathon offers quitting, at level 5 restarting. A continued marathon swaps the
  // latter for the free restart.
  Play("set selectedGirlID 5");
  Gc().SetupScene("Run");
  EXPECT_TRUE(bar.maraRestartButton->shown() && !bar.maraQuitButton->shown());
  Play("set continueMara true");
  Gc().SetupScene("Run");
  EXPECT_TRUE(bar.maraRestartFreeButton->shown() && !bar.maraRestartButton->shown());
}

TEST_F(Controller, AMarathonBanksEachLevelAndChainsToTheNext) {
  Enter("Run");
  AddBar();
  StandInRunner& runner = AddToScene<StandInRunner>();
  // Pickup 4 is already in the record for level 52, so only 1 is added and the list becomes 4, 1
  // without a duplicate. The two gems go to the lapis lazuli count.
  runner.haul = {.gold = 10, .gems = 2, .pickups = {1, 4}};
  Play(R"(set runningMarathon true
          set marathonMode 4
          set selectedGirlID 52
          set collectedGoldStore 10
          set levelItemsCollected[52] 4)");
  Gc().NextMarathonLevel();
  EXPECT_EQ(Gc().selectedGirlID, 53);
  EXPECT_EQ(runner.start.cameraHeight, 14);
  EXPECT_TRUE(Gc().resetSkyCamera && Gc().maraClockOn);
  EXPECT_EQ(Gc().collectedGoldStore, 0);
  EXPECT_THAT(SavedRecord().levelItemsCollected[52], ElementsAre(4, 1));
  EXPECT_EQ(SavedRecord().nItems[kItemLapisLazuli], 2);
}

TEST_F(Controller, AMarathonRecordNeedsLessTimeOrFewerDeaths) {
  Play(R"(set marathonMode 2
          set bestMaraTimes[2] 5000
          set bestMaraLivesLost[2] 1
          set bestCH2LevelTimes[2..9] 7
          set currentLevelTimes[3..99] 9
          set currentMaraTime 5000
          set maraLivesLost 1)");
  // Equal time and equal deaths are no record. With the same 5000 ms, one death fewer is enough.
  Gc().FinishMarathon();
  EXPECT_FALSE(Gc().newMaraRecord);
  Play("set maraLivesLost 0");
  Gc().FinishMarathon();
  EXPECT_TRUE(Gc().newMaraRecord);
  // The record run's level times replace the old ones even where they are slower, 9 for 7, because
  // they belong to that run as a whole. Level 2, for which this run has no time set, keeps its 7.
  EXPECT_THAT(Gd().bestCH2LevelTimes, ElementsAre(0, 0, 7, 9, 9, 9, 9, 9, 9, 9));
  // The replaced values stay available for comparison after the record is overwritten.
  EXPECT_EQ(Gc().prevBestMaraLevelTimes[3], 7);
  EXPECT_EQ(Gc().prevBestMaraLivesLost, 1);

  // The full course ends one level past its splits.
  Play("set marathonMode 0");
  Gc().FinishMarathon();
  EXPECT_EQ(Gd().bestFullLevelTimes[99], 9);
}

TEST_F(Controller, ListsTheRecordForDebugging) {
  Play("set girlAccessories[1] 8 10\nset lastNightTime 2026-03-07T18:30:00");
  testing::internal::CaptureStderr();
  Gc().DebugGameData();
  const std::string log = testing::internal::GetCapturedStderr();
  for (const char* line :
       {"nGold 300\n", "girlAccessories [[], [8, 10], []", "doorUnlocked [false,",
        "lastNightTime 7 Mar 2026 18:30:00\n", "currentLevel 2\n"}) {
    EXPECT_THAT(log, testing::HasSubstr(line));
  }
}

}  // namespace
}  // namespace nivalune
