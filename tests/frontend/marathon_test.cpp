/*
 * Covers the marathon from its text tables to whole courses. The table tests compare exact
 * strings, since the columns are lined up with spaces. The screen tests set progress by script and
 * look at which courses, records and buttons are offered, while the run tests follow the clock,
 * the lives and the deaths through retries, restarts and quitting. Last, each ranked course is
 * played from a recorded input script and its record is read back after a restart.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <numeric>

#include "core/rules/marathon_modes.h"
#include "core/text/format.h"
#include "engine/platform/failure.h"
#include "frontend/marathon/mara_manager.h"
#include "frontend/marathon/splits_table.h"
#include "support/run_scene_test.h"

namespace nivalune {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::IsSupersetOf;
using testing::Not;

TEST(SplitsTable, LinesUpItsColumnsAndColoursAgainstTheRecordThatWasRunAgainst) {
  GameData gd;
  gd.bestMaraTimes[kMaraModeHalf] = 91'000;
  // Two splits that make up the 91'000 of the record. Level 10 has no best time of its own, so its
  // last column reads 00.00.
  gd.bestHalfLevelTimes[9] = 20'000;
  gd.bestHalfLevelTimes[10] = 71'000;
  gd.bestLevelTimes[9] = 19'500;
  const std::string rule = std::string(35, '-') + "\n";
  EXPECT_EQ(RecordsTable(gd, kMaraModeHalf),
            "9           -      20.00      19.50\n"
            "10          -    1:11.00      00.00\n" +
                rule + "            -    1:31.00");

  AppState run;
  run.maraFinishMode = kMaraModeHalf;
  run.currentMaraTime = 91'000;
  run.currentLevelTimes[9] = 20'000;
  run.currentLevelTimes[10] = 71'000;
  run.prevBestMaraTime = 95'000;
  // Saving the run has already put its times into gd, so the older ones are kept here for
  // comparison. Level 9 took 20.00 against 19.90 and is coloured as slower. Level 10 has no older
  // split, so gd's equal 1:11.00 stands in the column and nothing is coloured.
  run.prevBestMaraLevelTimes[9] = 19'900;
  run.newMaraRecord = true;
  EXPECT_EQ(ResultsTable(gd, run),
            "9       <color=\"#FF7F7F\">20.00</color>      19.90      19.50\n"
            "10    1:11.00    1:11.00      00.00\n" +
                rule +
                "      <color=\"#99CC33\">1:31.00</color>    1:35.00    "
                "<color=\"#FFCC00\">Record!</color>");
  // Without a new record the comparison is with gd's own 1:31.00, which is equal, so neither
  // colour nor the word Record! appears.
  run.newMaraRecord = false;
  EXPECT_THAT(ResultsTable(gd, run), EndsWith("\n      1:31.00    1:31.00    "));

  // This course ends one past the arrays.
  gd.bestLevelTimes[99] = gd.bestFullLevelTimes[99] = run.currentLevelTimes[99] = 1'000;
  run.maraFinishMode = kMaraModeFull;
  for (const std::string& table : {RecordsTable(gd, kMaraModeFull), ResultsTable(gd, run)}) {
    EXPECT_THAT(table, testing::HasSubstr("01.00      01.00\n" + rule));
  }
  // Its last level's time is kept at index 0, which is no level of its own.
  run.currentLevelTimes[LevelIndex(kFinalLevel)] = 2'000;
  EXPECT_THAT(ResultsTable(gd, run),
              testing::AllOf(testing::StartsWith("9 "),
                             testing::HasSubstr("\n100     <color=\"#FF7F7F\">02.00</color>      "
                                                "00.00      00.00\n" +
                                                rule)));
}

using Marathon = RunSceneTest;

TEST_F(Marathon, OffersOnlyTheOpenCoursesAndTheRecordsThatExist) {
  Play("load MarathonMode");
  EXPECT_THAT(PressableNames(), Not(Contains("StartMarathonButton")));
  Play("click RecordsTab");
  EXPECT_THAT(ShownTexts(), Contains("No records yet"));
  Play("click HallOfFameTab");
  EXPECT_THAT(ShownTexts(), Contains("All your rankings are belong to us."));

  // Only one course is open, so it can be started but there is nothing to switch to.
  Play("set reelStatus[0..8] 2\nload MarathonMode");
  EXPECT_THAT(PressableNames(), Contains("StartMarathonButton"));
  EXPECT_THAT(PressableNames(), Not(Contains("MarathonModeButton")));

  // Three courses are open now. Two clicks lead from CH.2 to Lv.49, and the third, further down,
  // wraps round to CH.2, which has no record and so shows no deaths.
  Play(
      "set reelStatus[0..26] 2\nset reelStatus[48] 2\nset bestMaraTimes[7] 43440\n"
      "set bestMaraDates[7] 2026-03-07\nset bestMaraLivesLost[7] 2\nload MarathonMode\n"
      "click MarathonModeButton\nclick MarathonModeButton");
  EXPECT_THAT(ShownTexts(), IsSupersetOf({"Lv.49", "0:43.44", "7 Mar 2026, deaths:2"}));
  Play("click MarathonModeButton");
  EXPECT_THAT(ShownTexts(), Contains("CH.2\nLv.2-9"));
  EXPECT_THAT(ShownTexts(), Not(Contains(testing::HasSubstr("deaths"))));

  Play(
      "click AboutButton\nclick AboutCloseButton\nclick HelpButton\nwait 0.5\n"
      "click HelpCloseButton\nclick RecordsTab");
  EXPECT_THAT(ShownTexts(), IsSupersetOf({"Lv.49", "43.44"}));
  EXPECT_THAT(ShownTexts(), Not(Contains("CH.2")));
  Play("click HallOfFameTab");
  EXPECT_THAT(ShownTexts(), Contains("Internet connection lost. Reconnect and try again later."));
}

TEST_F(Marathon, DeathsRestartsAndGivingUpLeaveClockAndLivesRight) {
  const auto running = [&] {
    // Gives the click before it time to act, since levelStarted could still be set from the level
    // that is being left.
    Play("wait 0.1");
    ASSERT_TRUE(WaitFor([] { return Her().levelStarted; }));
  };
  const auto expect = [](int level, int time, int lives, int deaths) {
    EXPECT_EQ(Her().level, level);
    EXPECT_NEAR(Gc().currentMaraTime, time, 20);
    // The clock may be off by 20 milliseconds, but the splits must add up to it exactly, or a
    // saved record would not match its own levels.
    EXPECT_EQ(std::reduce(Gc().currentLevelTimes.begin(), Gc().currentLevelTimes.end()),
              Gc().currentMaraTime);
    EXPECT_EQ(Gd().nLives, lives);
    EXPECT_EQ(Gc().maraLivesLost, deaths);
  };
  Game();
  dataFolder.Write("level.tmx", MapFromSketch(std::string(kFloor) + "rockeye 3 -4"));
  // Levels 2 and 3 get the same small map, in which she can reach the key or run into the enemy.
  for (const int level : {2, 3}) ReplaceLevelFile(level, dataFolder.Path() / "level.tmx");
  // The results of a run before are not those of the next.
  Play(
      "set reelStatus[0..8] 2\nset nLives 9\nset showMaraResults true\nload MarathonMode\n"
      "click CoursesTab\nclick StartMarathonButton");
  running();
  ReachKey(-2);
  DieAndWaitForPanel();
  const int atDeath = Gc().currentMaraTime;
  Play("click RetryButton");
  running();
  // Level 2 was finished and level 3 cost a life. The retry stays on level 3, the clock goes on
  // from the time of death and the lives go from 9 to 8.
  expect(3, atDeath, 8, 1);

  // Restarting in the middle of a run costs a life, 8 to 7, and sets the clock and the deaths back
  // to zero.
  Play("wait 0.5\nclick MaraRestartButton");
  running();
  expect(2, 0, 7, 0);

  ReachKey(-2);
  DieAndWaitForPanel();
  // The death has already taken the life, 7 to 6, so the restart offered after it takes no second
  // one.
  Play("click MaraRestartFreeButton");
  running();
  expect(2, 0, 6, 0);

  DieAndWaitForPanel();
  Play("click CollectionButton\nuntil MarathonMode 1");
  EXPECT_FALSE(Gc().runningMarathon || Gc().maraClockOn);
  EXPECT_THAT(ShownTexts(), Not(Contains("Results")));
  // The last death left 5 lives. Starting a course and quitting at once must cost nothing, so the
  // next start still has 5.
  Play(
      "click StartMarathonButton\nwait 0.1\nclick MaraQuitButton\nuntil MarathonMode 1\n"
      "click StartMarathonButton");
  running();
  expect(2, 0, 5, 0);
  EXPECT_EQ(Gd().bestMaraTimes[kMaraModeCh2], 0);
}

class MarathonCourse : public GameTest, public testing::WithParamInterface<int> {};

// If a change to a level breaks this, `solve --marathons` writes the journeys again.
TEST_P(MarathonCourse, IsRunByInputInOneSceneAndItsRecordSurvivesARestart) {
  const int mode = GetParam(), first = MarathonStartLevel(mode), last = MarathonFinishLevel(mode);
  std::ifstream journey(
      fmt::format("{}/test-data/journeys/marathon-{:02}-{:02}.txt", ProgramFolder(), first, last));
  Ref<RunManager> scene;
  int keys = 0;
  // Each "until key" line is a level finished. The reference taken when Run begins must still hold
  // at each one, which it would not if the scene were loaded anew between levels.
  for (std::string line; std::getline(journey, line);) {
    Play(line);
    if (line.starts_with("until Run")) scene = RunManager::instance;
    if (!line.starts_with("until key")) continue;
    ASSERT_TRUE(scene);
    ++keys;
  }
  ASSERT_EQ(Scene(), "MarathonMode");
  const int total = Gc().currentMaraTime;
  EXPECT_THAT(ShownTexts(), Contains(EndsWith("Record!")));

  Restart();
  const std::vector<int>& splits = GetBestLevelTimesArrayForMode(Gd(), mode);
  // Read from the saved game: one split above zero for each key reached, together making exactly
  // the total shown at the end.
  EXPECT_EQ(std::ranges::count_if(splits, [](int time) { return time > 0; }), keys);
  EXPECT_EQ(std::reduce(splits.begin(), splits.end()), total);
  Play("load MarathonMode\nclick RecordsTab");
  EXPECT_THAT(ShownTexts(), Contains(FormatTime(total, false)));
}

INSTANTIATE_TEST_SUITE_P(Mode, MarathonCourse, testing::ValuesIn(kRankedModes),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace nivalune
