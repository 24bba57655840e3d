/*
 * Plays the first levels of the real game from the title screen, once for each kind of input
 * device. The presses for a level come from a recorded replay and are sent by step count, so each
 * must fall on its own step for the key to be reached. On the way it fails one level on purpose
 * and retries it, gathers the texts shown, and compares the save before and after each level.
 * Devices with a pointer go on to buy their way past the next level.
 */
#include <fstream>
#include <set>

#include "engine/platform/options.h"
#include "support/run_scene_test.h"

namespace nivalune {
namespace {

using testing::IsSupersetOf;

constexpr int kFirstLevel = 2;
constexpr int kLastLevel = 9;
constexpr int kFirstLevelWithAPit = 4;
constexpr int kLastLevelWithATip = 5;

// The steps of the presses that take a level's key.
std::vector<int> SolutionOf(int level) {
  // The number is padded to three digits, so level 4 reads 004.txt. A file that cannot be opened
  // gives an empty list, and the level is then run without a single press.
  std::ifstream replay(fmt::format("{}/test-data/replays/{:03}.txt", ProgramFolder(), level));
  std::vector<int> steps;
  for (std::string line; std::getline(replay, line);) {
    // A line "at 120" gives 120. Lines that start otherwise are passed over.
    if (line.starts_with("at ")) steps.push_back(std::stoi(line.substr(3)));
  }
  return steps;
}

struct Device {
  const char* name;
  Platform platform;
  // On the title screen.
  const char* play;
  // Also skips the opening tale.
  const char* jump;
  const char* retry;
  const char* tip;
  // Only a pointer reaches the skip button.
  bool canSkip;
};

// The real game from its title, on the real levels, with every press sent as its device would
// send it.
class FirstChapterTest : public RunSceneTest, public testing::WithParamInterface<Device> {
 protected:
  void StartFromTheTitle() {
    Play(fmt::format("until MainMenu 5\nwait 1\n{}\nuntil Intro 5\nwait 1", GetParam().play));
    Play(GetParam().jump);
    Play("until Run 5");
    Game().Frame();
  }

  void PlayToTheKey(int level) {
    // The comma calls Watch at each poll but hands back only the right-hand value, so texts are
    // gathered while waiting.
    ASSERT_TRUE(WaitFor([&] { return Watch(), Her().levelStarted; }));
    for (const int step : SolutionOf(level)) {
      // Her death also ends the wait. Without that a failed run would stand waiting for a step
      // that may not come; the check for the key reports it instead.
      ASSERT_TRUE(WaitFor([&] { return Watch(), Her().StepsSinceGo() >= step || Her().dead; }));
      Play(GetParam().jump);
    }
    ASSERT_TRUE(WaitFor([] { return Her().gotKey; }, 20));
  }

  // Jumps only where a step has stopped her, and so runs into the first pit.
  void FallAndRetry() {
    for (int tries = 0; tries < 30 && !Her().dead; ++tries) {
      Wait(1);
      if (Her().grounded && Her().moveSpeed == 0) Play(GetParam().jump);
    }
    DieAndWaitForPanel();
    const Ref<RunManager> lost = Manager();
    Play(GetParam().retry);
    // The retry loads a scene of the same name, so the name cannot tell old from new. The
    // reference turns empty once the old manager is gone.
    ASSERT_TRUE(WaitFor([&] { return !lost; }));
    Game().Frame();
  }

  // What has been on the screen while she played.
  void Watch() {
    if (!watching) return;
    for (const std::string& text : ShownTexts()) seen.insert(text);
  }

  bool watching = false;
  std::set<std::string> seen;
};

TEST_P(FirstChapterTest, PlaysThroughAndIsSaved) {
  const Device& device = GetParam();
  options.platform = device.platform;
  StartFromTheTitle();
  for (int level = kFirstLevel; level <= kLastLevel; ++level) {
    SCOPED_TRACE(level);
    if (level == kFirstLevelWithAPit) {
      // A failed assertion in a helper returns from that helper only; this wrapper makes it end
      // the test as well.
      ASSERT_NO_FATAL_FAILURE(FallAndRetry());
    }
    // After the fall and retry this must still be the same level, which is then played through to
    // its key.
    ASSERT_EQ(Manager().level, level);
    EXPECT_FALSE(SavedRecord().doorUnlocked[GirlSlot(level)]);
    watching = level <= kLastLevelWithATip;
    ASSERT_NO_FATAL_FAILURE(PlayToTheKey(level));
    WaitForNextScene();
    EXPECT_TRUE(SavedRecord().doorUnlocked[GirlSlot(level)]);
  }
  EXPECT_THAT(seen,
              IsSupersetOf({"Level", "2", device.tip, "Bang into dark grey blocks to turn around!",
                            "Enjoy the scenery - there's no time limit!",
                            "Jump further by running over the edge of platforms!"}));
  const GameData saved = SavedRecord();
  EXPECT_EQ(saved.currentLevel, kLastLevel + 1);
  EXPECT_FALSE(saved.levelItemsCollected[kFirstLevel].empty());

  // Now on the level after the last one played. Skipping it must lead one level further and take
  // the price, but leave its door locked.
  if (!device.canSkip) return;
  ASSERT_TRUE(WaitFor([] { return Her().levelStarted; }));
  Her().HitEnemy();
  DieAndWaitForPanel();
  Play("click SkipButton\nwait 0.5");
  EXPECT_EQ(Manager().level, kLastLevel + 2);
  EXPECT_EQ(SavedRecord().nGold, saved.nGold - RunManager::kSkipCost);
  EXPECT_FALSE(SavedRecord().doorUnlocked[GirlSlot(kLastLevel + 1)]);
}

constexpr const char* kDesktopTip = "Click or press space to jump!";
const Device kDevices[] = {
    {"Keyboard", Platform::kLinux, "key Return", "key Space", "key Space", kDesktopTip, false},
    {"Mouse", Platform::kLinux, "click PlayButton", "tap 360 700", "click RetryButton", kDesktopTip,
     true},
    {"Gamepad", Platform::kLinux, "key XboxA", "key XboxA", "key XboxA", kDesktopTip, false},
    {"Touch", Platform::kAndroid, "click PlayButton", "tap 360 700", "click RetryButton",
     "Tap to jump!", true},
};

// The device name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Devices, FirstChapterTest, testing::ValuesIn(kDevices),
                         [](const auto& device) { return device.param.name; });

}  // namespace
}  // namespace nivalune
