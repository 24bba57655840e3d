/*
 * Checks what follows once she takes the key: the closing texts and fireworks, the level or scene
 * that comes next, and what is saved or posted to the server. Some tests use Clear, which hands
 * her the key at the go sign; others let her run to it with ReachKey. ReachLevel and StartMarathon
 * put the saved state in place before the level is opened, since that state decides where a clear
 * leads.
 */
#include "runner/flow/level_clear.h"

#include "server/stand_in_server.h"
#include "support/run_scene_test.h"

namespace nivalune {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class LevelClearTest : public RunSceneTest {
 protected:
  // As if the story run had come as far as that level.
  void ReachLevel(int level) {
    // Stops short of the level itself: ReachLevel(12) opens doors 2 to 11 and leaves 12 shut, so
    // the clear still has a door to open.
    for (int done = 2; done < level; ++done) Gd().doorUnlocked[GirlSlot(done)] = true;
    Gd().currentLevel = level;
  }

  // Hands her the key at the go sign, before any story has begun.
  void Clear() {
    ASSERT_TRUE(WaitFor([] { return Her().levelStarted; }));
    // Stopped before the key is handed over, so that nothing this coroutine would go on to do can
    // mix with the clear.
    Her().modeCo.Stop();
    Her().GotKey();
    WaitForNextScene();
    // The clock belongs to the engine and outlives the scene, so a slowed clock would carry over
    // into whatever comes next.
    EXPECT_EQ(engine().clock.timeScale, 1);
  }

  void StartMarathon(int mode, int level) {
    // The reels and the marathon's values have to be set before the level opens, so that it opens
    // as part of a marathon.
    for (int girl = 1; girl <= 54; ++girl) Gd().reelStatus[GirlSlot(girl)] = kReelStatusGirl;
    Play(fmt::format("set runningMarathon true\nset marathonMode {}", mode));
    Open(level);
  }
};

TEST(CollectedLine, JoinsWhatThereIs) {
  EXPECT_EQ(CollectedLine({}), "");
  EXPECT_EQ(CollectedLine({.gems = 1}), "1 gem collected - well done!");
  EXPECT_EQ(CollectedLine({.gold = 150, .lives = 3}), "150 gold and 3 1UPs collected - well done!");
  // The plain braces fill gold, gems and lives in that order. Commas part the items up to the
  // last, which takes "and"; a single life reads "a 1UP", not "1 1UP".
  EXPECT_EQ(CollectedLine({150, 2, 1}), "150 gold, 2 gems and a 1UP collected - well done!");
}

TEST_F(LevelClearTest, AClearLeadsWhereTheStoryGoes) {
  const struct {
    int level;
    const char* progress;
    const char* scene;
    // Stays 0 for the cases that leave the run scene, matching the 0 used below when there is no
    // RunManager.
    int nextLevel = 0;
  } kCases[] = {
      {12, "set doorUnlocked[12] true", "Run", 14},
      {12, "set currentLevel 99", "Girls"},
      {75, "", "Run", 76},
      {90, "", "Infinity"},
      {90, "set level90CutsceneShown true", "Run", 91},
      {94, "", "Run", 95},
      {98, "", "Girls"},
      {100, "", "Ending"},
  };
  for (const auto& [level, progress, scene, nextLevel] : kCases) {
    SCOPED_TRACE(level);
    PrepareSave([](GameData&) {});
    UseLevels();
    ReachLevel(level);
    // Played after ReachLevel so that a case can overrule it: the second case opens level 12 with
    // currentLevel at 99, not 12, and so ends at "Girls".
    Play(progress);
    Open(level);
    Clear();
    EXPECT_EQ(Scene(), scene);
    EXPECT_EQ(RunManager::instance ? Manager().level : 0, nextLevel);
    EXPECT_EQ(SavedRecord().gameClear, level == kFinalLevel);
    // The final level sets gameClear and opens no door; the other levels do the reverse.
    EXPECT_EQ(SavedRecord().doorUnlocked[GirlSlot(level)], level != kFinalLevel);
  }
}

TEST_F(LevelClearTest, FireworksRiseFromBelowTheViewOnAnyScreen) {
  for (const auto& [platform, size] : {std::pair{Platform::kLinux, ScreenSize{720, 1280}},
                                       {Platform::kAndroid, ScreenSize{1080, 2340}}}) {
    SCOPED_TRACE(size.height);
    options.platform = platform;
    options.size = size;
    // The options are changed first, so that the new game starts with this platform and screen.
    Restart();
    Open(2);
    ASSERT_TRUE(WaitFor([] { return Her().levelStarted; }));
    // The same steps as Clear, but without waiting for the next scene, because the salvo has to be
    // looked at while it is still there.
    Her().modeCo.Stop();
    Her().GotKey();
    const float bottom = Camera::Main()->WorldView().min.y;
    const Object& salvo = *engine().stage.Find("Fireworks");
    // Without this count an empty salvo would pass, as the loop below would check nothing.
    ASSERT_EQ(salvo.children().size(), 13u);
    for (const Object* rocket : salvo.children()) {
      EXPECT_LE(rocket->WorldPosition().y, bottom + 0.001f);
    }
  }
}

TEST_F(LevelClearTest, Level64BringsTheMidtroAndIchikasEscapeLeadsOnTo65) {
  StandInServer server;
  server.WriteSettings(dataFolder.Path());
  UseLevels();
  ReachLevel(64);
  Open(64);
  Clear();
  EXPECT_EQ(Manager().level, 65);
  EXPECT_TRUE(Gc().showMidtroPanel);
  EXPECT_EQ(SavedRecord().reelStatus[GirlSlot(kIchikaID)], kReelStatusDoor);

  Open(1);
  ReachKey();
  EXPECT_TRUE(WaitForText("Kizuna Bow Retrieved!"));
  WaitForNextScene();
  // Level 1 is cleared here as part of the story, so it leads to 65 and not to 2.
  EXPECT_EQ(Manager().level, 65);
  EXPECT_TRUE(SavedRecord().kizunaBow);

  // A rescued girl's level is not reported again.
  Gd().reelStatus[GirlSlot(6)] = kReelStatusGirl;
  Open(6);
  ReachKey();
  EXPECT_TRUE(WaitForText("Congratulations!"));
  // Still 1 from the clear before: level 6 has just been cleared without taking its place.
  EXPECT_EQ(Gc().doorJustUnlocked, 1);

  // Posts arrive in their own time, so the test waits for two before it reads them, and it does
  // not rely on their order.
  ASSERT_TRUE(WaitFor([&] { return server.PostsTo("/logdatawqm.php").size() >= 2; }, 3600));
  std::vector<std::string> logged;
  for (const ReceivedPost& post : server.PostsTo("/logdatawqm.php")) {
    if (post.page == "/logdatawqm.php") logged.push_back(post.Field("level"));
  }
  EXPECT_THAT(logged, testing::UnorderedElementsAre("64", "1"));
}

TEST_F(LevelClearTest, AMarathonChainsItsLevelsInOneSceneAndStoresItsRecord) {
  UseLevels("coin -3 -3.6");
  StartMarathon(kMaraModeCh2, 2);
  // Held from the first level on. That it still points to a live manager after each key shows that
  // the scene was not loaded again.
  const Ref<RunManager> manager = Manager();
  EXPECT_THAT(Buttons(), ElementsAre("MaraQuit"));
  EXPECT_TRUE(WaitForText("Here we go!"));
  EXPECT_THAT(Buttons(), ElementsAre("MaraRestart"));

  // Seven keys lead from level 2 to level 9; the eighth, after the loop, ends the marathon.
  for (int level = 2; level < 9; ++level) {
    // This reference turns empty once the old level is destroyed, which proves that the levels
    // replace one another and do not pile up.
    const Ref<Object> left = Manager().levelObject;
    ReachKey(-2);
    Game().Frame();
    ASSERT_EQ(manager->level, level + 1);
    EXPECT_FALSE(left);
    EXPECT_THAT(ShownTexts(), Contains(fmt::format("CH.2 marathon, Lv.{}/9", level + 1)));
  }
  ReachKey(-2);
  // Read at the last key. The stored record must equal it exactly, so the time spent on the
  // closing texts must not count.
  const int time = Gc().currentMaraTime;
  EXPECT_TRUE(WaitForText("Marathon Complete!"));
  EXPECT_THAT(ShownTexts(), IsSupersetOf({"Level", "9"}));
  WaitForNextScene();
  EXPECT_EQ(Scene(), "MarathonMode");
  EXPECT_TRUE(Gc().showMaraResults && !Gc().runningMarathon);

  const GameData saved = SavedRecord();
  EXPECT_EQ(saved.bestMaraTimes[kMaraModeCh2], time);
  // The eight level times, 2 to 9, must add up to the total, so no time is lost or counted twice
  // where one level passes into the next.
  int splits = 0;
  for (int level = 2; level <= 9; ++level) {
    splits += saved.bestLevelTimes[level];
    EXPECT_THAT(saved.levelItemsCollected[level], ElementsAre(0));
  }
  EXPECT_EQ(splits, time);
}

// Level 100 is run by others than the heroine, and she cannot take them into it with her.
TEST_F(LevelClearTest, ACourseThatNeverOpensMeetsItsOtherRunnersInANewScene) {
  Play("set eventsDone[45] true\nset currentLevel 99");
  StartMarathon(kMaraModeFull, 99);
  const Ref<RunManager> before = Manager();
  ReachKey(-100);
  Wait(20);
  // Empty here, unlike in the chapter marathon: level 100 needs a new scene, and the old manager
  // goes with the old one.
  EXPECT_FALSE(before);
  EXPECT_EQ(Manager().level, kFinalLevel);
  EXPECT_TRUE(Gc().runningMarathon);
  // The time of level 99 has to survive that change of scene.
  EXPECT_GT(Gc().currentLevelTimes[99], 0);
}

TEST_F(LevelClearTest, AMarathonsClockWaitsThroughADeathAndNoRestartIsOfferedWithoutALife) {
  UseLevels("rockeye 0 -4");
  // Two lives give two deaths: the first leaves one, so a restart is offered, and the second
  // leaves none, so it is not.
  Play("set nLives 2");
  StartMarathon(kMaraModeCh2, 2);
  DieAndWaitForPanel();
  const int atDeath = Gc().currentMaraTime;
  EXPECT_THAT(ShownTexts(), Contains("Continue"));
  EXPECT_THAT(Buttons(), ElementsAre("Retry", "Collection", "MaraRestartFree"));

  Play("key Return");
  ASSERT_TRUE(WaitFor([] { return Her().levelStarted; }));
  EXPECT_NEAR(Gc().currentMaraTime, atDeath, 20);
  DieAndWaitForPanel();
  // The rockeye stands in the same place, so both attempts take equally long. The clock stood
  // still between them, and the total is exactly twice the first.
  EXPECT_EQ(Gc().currentMaraTime, 2 * atDeath);
  EXPECT_THAT(Buttons(), ElementsAre("TalkToAiri", "BattleDarkness", "Collection"));

  // With no lives the buttons come up on opening, without another death.
  Open(3);
  Wait(1);
  EXPECT_THAT(Buttons(), ElementsAre("BattleDarkness", "Collection"));
}

}  // namespace
}  // namespace nivalune
