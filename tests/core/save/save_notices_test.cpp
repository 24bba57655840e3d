/*
 * Checks what the player is told on screen when a save can't be written or read, and what then
 * lies on disk. Each test prepares the data folder before its first call of Game(), since the game
 * looks at the save as it starts.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "playtest/screen_contents.h"
#include "support/game_test.h"

namespace nivalune {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class SaveNotices : public GameTest {
 protected:
  static auto Notice() { return Contains(HasSubstr("Progress can't be saved")); }
};

TEST_F(SaveNotices, ShowWhileSavesFailAndGoOnceOneGetsThrough) {
  PrepareSave([](GameData& gd) { gd.nGold = 77; });
  // Root writes through any permission, but not a file over a folder.
  const auto blocker = dataFolder.Path() / "wqmgamedata.dat.tmp";
  // The folder stands where the save's temporary file should go, so each save fails until it is
  // removed.
  std::filesystem::create_directory(blocker);
  Game();
  EXPECT_THAT(ShownTexts(), Contains("Progress can't be saved: Is a directory"));
  Play("load Girls");
  EXPECT_THAT(ShownTexts(), Contains("Progress can't be saved: Is a directory"));
  Play("set nGold 5");
  Gc().Save();
  // The failed save left the earlier file whole.
  EXPECT_EQ(SavedRecord().nGold, 77);

  std::filesystem::remove(blocker);
  Gc().Save();
  // Gives the game some frames to take the notice down.
  Wait(0.1);
  EXPECT_THAT(ShownTexts(), Not(Notice()));
  EXPECT_EQ(SavedRecord().nGold, 5);
  Play("load MainMenu");
  EXPECT_THAT(ShownTexts(), Not(Notice()));
}

TEST_F(SaveNotices, TheFirstTitleTellsWhereAnUnreadableSaveIsKept) {
  const auto told = Contains(
      "Your save could not be read. It is kept as wqmgamedata.dat.unreadable-1.\n"
      "A new game has begun.");
  dataFolder.Write("wqmgamedata.dat", "not a save");
  Game();
  EXPECT_THAT(ShownTexts(), told);
  // Setting the file aside worked, so saving works and only the one-time message is due.
  EXPECT_THAT(ShownTexts(), Not(Notice()));
  Play("load Girls\nload MainMenu");
  EXPECT_THAT(ShownTexts(), Not(told));
  Restart();
  EXPECT_THAT(ShownTexts(), Not(told));
}

TEST_F(SaveNotices, ASaveThatCannotBeSetAsideIsKeptAndNothingIsSaved) {
  // Deep enough that the save's path fits and the name it would be moved to does not.
  std::filesystem::path folder = dataFolder.Path();
  while (folder.native().size() < 4070) folder /= std::string(200, 'd');
  // Swaps the last folder name for one that makes the path exactly 4070 bytes. With
  // "/wqmgamedata.dat" that gives 4086, within Linux's limit of 4095, but ".unreadable-1" adds 13
  // more and makes 4099.
  folder = folder.parent_path() / std::string(4070 - folder.parent_path().native().size() - 1, 'd');
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "wqmgamedata.dat") << "not a save";
  options.dataDir = folder;
  Game();
  EXPECT_THAT(ShownTexts(), Contains("Progress can't be saved: File name too long"));
  Play("set nGold 5");
  Gc().Save();
  std::ifstream kept(folder / "wqmgamedata.dat");
  // Neither the start nor the explicit save may replace a file that could not be moved away.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "not a save");
}

}  // namespace
}  // namespace nivalune
