/*
 * Saves, loads and damages a record through a SaveFile over a real temporary folder, so the file
 * on disk is what gets judged. Two tests save from a child process, whose changes to gd_ never
 * reach the parent; there the file alone carries the result back.
 */
#include "core/save/save_file.h"

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/storage/file.h"
#include "support/temp_folder.h"

namespace nivalune {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

class SaveFileTest : public testing::Test {
 protected:
  TempFolder folder_;
  SaveFile file_{folder_.Path()};
  GameData gd_;
};

TEST_F(SaveFileTest, IndicesComeBackInRange) {
  gd_.girlEquipment[3] = 4;
  gd_.girlKHS[3] = -1;
  // List entries out of range are dropped, here 7 and 400, while the single fields are replaced by
  // a valid value: 101 becomes 100, 0 becomes 1, and -1 becomes 4. Negative gold is left as it is.
  gd_.girlAccessories[3] = {7, 9, 400};
  gd_.letterFoundBy[3] = 101;
  gd_.nightNum = 32;
  gd_.hofGirlID = 0;
  gd_.hofCountryIndex = 250;
  gd_.currentLevel = -5;
  gd_.nGold = -20;
  ASSERT_TRUE(file_.Save(gd_));
  const GameData gd = file_.Load().value();
  EXPECT_THAT(gd.girlAccessories[3], ElementsAre(9));
  EXPECT_THAT((std::vector{gd.girlEquipment[3], gd.girlKHS[3], gd.letterFoundBy[3], gd.nightNum,
                           gd.hofGirlID, gd.hofCountryIndex, gd.currentLevel, gd.nGold}),
              ElementsAre(3, 4, 100, 31, 1, 249, 1, -20));
}

TEST_F(SaveFileTest, UnreadableFilesAreSetAsideAndNeverOverwritten) {
  testing::internal::CaptureStderr();
  EXPECT_FALSE(file_.Load());  // A first start says nothing.
  for (const char* junk : {"first", ""}) {
    folder_.Write("wqmgamedata.dat", junk);
    EXPECT_FALSE(file_.Load());
    EXPECT_TRUE(file_.Save(gd_));
  }
  // Exactly two lines for three failed loads, which shows that the load with no file at all was
  // silent.
  EXPECT_THAT(testing::internal::GetCapturedStderr(), MatchesRegex("([^\n]*new game[^\n]*\n){2}"));
  EXPECT_EQ(ReadFile(folder_.Path() / "wqmgamedata.dat.unreadable-1"), "first");
  EXPECT_EQ(ReadFile(folder_.Path() / "wqmgamedata.dat.unreadable-2"), "");
}

TEST_F(SaveFileTest, AFullDiskLeavesTheOldFile) {
  gd_.nGold = 1;
  ASSERT_TRUE(file_.Save(gd_));
  const auto saveOnAFullDisk = [&] {
    // Ignored, the signal turns a write past the limit into an ordinary error; by default it would
    // kill the child.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit oneKilobyte{1024, 1024};
    setrlimit(RLIMIT_FSIZE, &oneKilobyte);
    _exit(file_.Save(GameData()));
  };
  // Save's false becomes exit code 0, so this expects a reported failure and not a crash.
  EXPECT_EXIT(saveOnAFullDisk(), testing::ExitedWithCode(false), "^[^\n]*cannot save[^\n]*\n$");
  EXPECT_EQ(file_.Load().value().nGold, 1);
}

TEST_F(SaveFileTest, BeingKilledWhileSavingAlwaysLeavesAFileThatLoads) {
  constexpr int kKills = 40;
  std::mt19937 random(1);
  ASSERT_TRUE(file_.Save(gd_));
  // Goes on until saves have got through too, or a slow disk would make this prove nothing.
  for (int kill = 0; kill < kKills || gd_.nGold < kKills; ++kill) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    while (child == 0) {
      // Equal in every complete record, so a mixture of two saves would show as a difference.
      gd_.nDeaths = ++gd_.nGold;
      file_.Save(gd_);
    }
    // The longest possible delay grows by 0.2 ms a round, from 3 ms, so that slow saves finish
    // sooner or later.
    usleep(random() % (3000 + 200 * kill));
    ::kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    const auto loaded = file_.Load();
    ASSERT_TRUE(loaded);
    ASSERT_GE(loaded->nGold, gd_.nGold);
    ASSERT_EQ(loaded->nDeaths, loaded->nGold);
    // The next child counts on from here, which makes nGold the number of saves that got through
    // over all rounds.
    gd_ = *loaded;
  }
}

}  // namespace
}  // namespace nivalune
