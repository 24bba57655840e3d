#include <fstream>

#include "engine/platform/options.h"
#include "support/run_scene_test.h"

namespace nivalune {
namespace {

constexpr int kFirstLevel = 2;
constexpr int kLastLevel = 9;
constexpr int kFirstLevelWithAPit = 4;

// The steps of the presses that take a level's key.
std::vector<int> SolutionOf(int level) {
  std::ifstream replay(fmt::format("{}/test-data/replays/{:03}.txt", ProgramFolder(), level));
  std::vector<int> steps;
  for (std::string line; std::getline(replay, line);) {
    if (line.starts_with("at ")) steps.push_back(std::stoi(line.substr(3)));
  }
  return steps;
}

struct Device {
  const char* name;
  Platform platform;
  const char* jump;
  const char* retry;
};

// The real levels, with every press sent as its device would send it.
class FirstChapterTest : public RunSceneTest, public testing::WithParamInterface<Device> {
 protected:
  void PlayToTheKey(int level) {
    ASSERT_TRUE(WaitFor([] { return Her().levelStarted; }));
    for (const int step : SolutionOf(level)) {
      ASSERT_TRUE(WaitFor([&] { return Her().StepsSinceGo() >= step || Her().dead; }));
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
    ASSERT_TRUE(WaitFor([&] { return !lost; }));
    Game().Frame();
  }
};

TEST_P(FirstChapterTest, PlaysThroughAndIsSaved) {
  options.platform = GetParam().platform;
  Open(kFirstLevel);
  for (int level = kFirstLevel; level <= kLastLevel; ++level) {
    SCOPED_TRACE(level);
    if (level == kFirstLevelWithAPit) {
      ASSERT_NO_FATAL_FAILURE(FallAndRetry());
    }
    ASSERT_EQ(Manager().level, level);
    EXPECT_FALSE(SavedRecord().doorUnlocked[GirlSlot(level)]);
    ASSERT_NO_FATAL_FAILURE(PlayToTheKey(level));
    WaitForNextScene();
    EXPECT_TRUE(SavedRecord().doorUnlocked[GirlSlot(level)]);
  }
  const GameData saved = SavedRecord();
  EXPECT_EQ(saved.currentLevel, kLastLevel + 1);
  EXPECT_FALSE(saved.levelItemsCollected[kFirstLevel].empty());
}

const Device kDevices[] = {
    {"Keyboard", Platform::kLinux, "key Space", "key Space"},
    {"Mouse", Platform::kLinux, "tap 360 700", "click RetryButton"},
    {"Gamepad", Platform::kLinux, "key XboxA", "key XboxA"},
    {"Touch", Platform::kAndroid, "tap 360 700", "click RetryButton"},
};

INSTANTIATE_TEST_SUITE_P(Devices, FirstChapterTest, testing::ValuesIn(kDevices),
                         [](const auto& device) { return device.param.name; });

}  // namespace
}  // namespace nivalune
