/*
 * Follows levels from the title through play to the next level, and checks the setup and motion
 * that each level depends on. One test plays the same course with four kinds of controls; the
 * others look at timing across frame rates, at the runners, key and sky of chosen levels, and at
 * the counter of collected items. Tests that change the frame rate do so before opening the level,
 * so that it runs at that rate from the start.
 */
#include <array>

#include "core/tables/colors.h"
#include "engine/ui/text.h"
#include "hub/ui_manager.h"
#include "runner/ichika.h"
#include "runner/zorine2.h"
#include "support/run_scene_test.h"

namespace nivalune {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

using LevelFlowTest = RunSceneTest;

// One way to play: the name ends up in the test's name, jump and retry are commands for Play, and
// tip is the text expected on that platform.
struct Controls {
  const char* name;
  Platform platform;
  const char* jump;
  const char* retry;
  const char* tip;
};

class WithControls : public RunSceneTest, public testing::WithParamInterface<Controls> {};

TEST_P(WithControls, ALevelPlaysFromItsTitleThroughADeathToTheNextLevel) {
  const Controls& controls = GetParam();
  options.platform = controls.platform;
  // The coin and the life lie before the rockeye, so she has both when she dies at it, and has to
  // collect them again on the second attempt.
  UseLevels("coin -2 -3.6; life 0 -3.6; rockeye 10 -4");
  const int gold = Gd().nGold;
  const int lives = Gd().nLives;
  Open(2);
  Wait(1);
  EXPECT_THAT(ShownTexts(), IsSupersetOf({"Level", "2"}));
  EXPECT_TRUE(WaitForText(controls.tip));
  // The display already counts what she has picked up, 50 gold and one life, although a death can
  // still take it back.
  EXPECT_THAT(ShownTexts(), IsSupersetOf({std::to_string(gold + 50), std::to_string(lives + 1)}));

  DieAndWaitForPanel();
  EXPECT_THAT(ShownTexts(),
              IsSupersetOf({"50 gold, plus lives collected on this level lost!", "lives left"}));
  EXPECT_THAT(ShownTexts(), Not(Contains(controls.tip)));
  // The life she picked up is lost as well, so the record shows one less than at the start and not
  // the same number.
  EXPECT_EQ(SavedRecord().nLives, lives - 1);
  Play(controls.retry);
  // Gives the press a frame to take effect before she is checked.
  Game().Frame();
  ASSERT_FALSE(Her().dead);

  // From 8 on the jump carries her over the rockeye at 10.
  ASSERT_TRUE(WaitFor([] { return Her().Position().x > 8; }));
  Play(controls.jump);
  ASSERT_TRUE(WaitFor([] { return Her().gotKey; }));
  const GameData saved = SavedRecord();
  EXPECT_TRUE(saved.doorUnlocked[GirlSlot(2)]);
  EXPECT_EQ(saved.currentLevel, 3);
  EXPECT_EQ(saved.nGold, gold + 50);
  // Items are stored by their place in the sketch: 0 is the coin and 1 is the life.
  EXPECT_EQ(saved.levelItemsCollected[2], (std::vector{0, 1}));

  EXPECT_TRUE(WaitForText("Door 2 Unlocked!"));
  EXPECT_THAT(ShownTexts(),
              IsSupersetOf({"\"Humble Beginning\"", "50 gold and a 1UP collected - well done!"}));
  WaitForNextScene();
  EXPECT_EQ(TimesPlayed(Sound::unlock), 1);
  EXPECT_EQ(Manager().level, 3);
}

constexpr const char* kDesktopTip = "Click or press space to jump!";
// The function at the end names each case after its controls, so a failure reads "Keyboard" or
// "Touch" and not a number.
INSTANTIATE_TEST_SUITE_P(
    , WithControls,
    testing::Values(
        Controls{"Keyboard", Platform::kLinux, "key Space", "key Return", kDesktopTip},
        Controls{"Mouse", Platform::kLinux, "tap 300 800", "click RetryButton", kDesktopTip},
        Controls{"Gamepad", Platform::kLinux, "key XboxB", "key XboxA", kDesktopTip},
        Controls{"Touch", Platform::kAndroid, "tap 300 800", "click RetryButton", "Tap to jump!"}),
    [](const auto& info) { return info.param.name; });

TEST_F(LevelFlowTest, TheWorldIsAsFarOnAtTheGoSignAtEveryFrameRate) {
  UseLevels("walker 20 -4 name=Guard");
  std::vector<float> places;
  for (const int rate : {30, 60, 144}) {
    Game().framesPerSecond = rate;
    // 0 means not yet taken; the guard starts at 20 and is read within moments of that, so a real
    // reading does not come out as 0.
    float place = 0;
    engine().beforePhysicsStep = [&] {
      // Physics steps can also come while no runner is there, so her presence is checked before
      // Her() is used.
      const bool running = LeadRunner::present && Her().levelStarted;
      if (running && place == 0) place = Manager().levelObject->Child("Guard").position.x;
    };
    Open(6);
    // Drops a reading taken from the level of the previous turn, which had already started when
    // Open was called.
    place = 0;
    Wait(3);
    // The hook holds a reference to place, which ends with this turn of the loop, so it has to be
    // removed first.
    engine().beforePhysicsStep = nullptr;
    places.push_back(place);
  }
  // Shows that the guard had set off by then; a guard that stood still would make the comparison
  // below pass for nothing.
  EXPECT_NE(places[0], 20);
  EXPECT_THAT(places, testing::Each(places[0]));
}

// Physics steps come 50 times a second, so at other rates what is drawn is interpolated between
// them. She, the view and a walker must each move the same distance every frame.
TEST_F(LevelFlowTest, SheTheViewAndTheWorldMoveEvenlyAt60And144FramesASecond) {
  // The guard walks at 1 unit a second, so it should move 1/60 or 1/144 of a unit in a frame.
  UseLevels("walker 4 -4 name=Guard direction=right");
  for (const int rate : {60, 144}) {
    SCOPED_TRACE(rate);
    Game().framesPerSecond = rate;
    Open(6);
    // Measuring starts once she has landed and is running steadily, as the fall at the start would
    // upset the heights and distances.
    ASSERT_TRUE(WaitFor([] { return Her().grounded && Her().Position().x > -2; }));
    const Object& camera = *Manager().mainCamera;
    const Object& guard = Manager().levelObject->Child("Guard");
    const auto drawn = [&] {
      return std::array{Her().object().DrawnPosition(), camera.DrawnPosition(),
                        guard.DrawnPosition()};
    };
    auto before = drawn();
    // Each frame is compared with this first distance and not with the last one, so a slow drift
    // between her and the view shows up too.
    const float onScreen = before[0].x - before[1].x;
    // One second of frames. At 144 a second nearly three frames fall to each physics step, so
    // without interpolation two of them would stand still and the third would jump.
    for (int frame = 0; frame < rate; ++frame) {
      Game().Frame();
      const auto now = drawn();
      EXPECT_NEAR(now[0].x - before[0].x, kRunSpeed / rate, 1e-4) << frame;
      EXPECT_NEAR(now[0].x - now[1].x, onScreen, 1e-4) << frame;
      EXPECT_NEAR(now[1].y, before[1].y, 1e-4) << frame;
      EXPECT_NEAR(now[2].x - before[2].x, 1.f / rate, 1e-4) << frame;
      before = now;
    }
  }
}

TEST_F(LevelFlowTest, EachLevelGetsItsRunnersKeyAndSky) {
  const struct {
    int level;
    bool ichika, partner, key;
    // The names of the cameras that are on, joined in the order day, dark, dusk: "daydark" on
    // level 77 means that two are on together.
    const char* sky;
    int rain;
  } kCases[] = {{2, false, false, true, "day", 0},    {49, false, false, true, "dark", 0},
                {62, false, false, true, "dark", 2},  {1, true, false, true, "day", 0},
                {74, true, false, true, "dark", 400}, {77, true, false, false, "daydark", 0},
                {87, true, true, true, "day", 0},     {91, true, true, false, "dusk", 0},
                {96, false, false, true, "dusk", 100}};
  UseLevels();
  for (const auto& expected : kCases) {
    SCOPED_TRACE(expected.level);
    Open(expected.level);
    const RunManager& run = Manager();
    EXPECT_EQ(Ichika::instance != nullptr, expected.ichika);
    EXPECT_EQ(Zorine2::instance != nullptr, expected.partner);
    EXPECT_EQ(run.key->shown(), expected.key);
    EXPECT_EQ(std::string(run.normalBGCamera->shown() ? "day" : "") +
                  (run.darkBGCamera->shown() ? "dark" : "") +
                  (run.duskBGCamera->shown() ? "dusk" : ""),
              expected.sky);
    // The intensity counts only while the rain is shown; hidden rain is taken as 0 whatever its
    // value.
    EXPECT_EQ(run.rainPrefab2D->shown() ? Her().weather.rainIntensity : 0, expected.rain);
  }
  // A number past the final level falls back to level 2.
  Open(101);
  EXPECT_EQ(Manager().level, 2);
}

TEST_F(LevelFlowTest, CollectedItemsStayAwayUntilTheCounterIsFullAndThenComeBackAsGhosts) {
  UseLevels("coin -2 -3.6; gem 0 -3.6");
  Gd().omegaTools = true;
  // A stale index counts for nothing.
  Gd().levelItemsCollected[6] = {1, 7};
  const int gold = Gd().nGold;
  Open(6);
  const Text& counter = *UIManager::uim->otGotItems;
  EXPECT_THAT(ShownTexts(), IsSupersetOf({"1", "/2"}));
  EXPECT_EQ(counter.color, kWhite);
  ReachKey(1);
  // The gem, item 1, was already collected and stays away, so only the coin counts: 50 gold, and
  // the counter goes from 1 to 2.
  EXPECT_EQ(Gd().nGold, gold + 50);
  EXPECT_EQ(counter.text, "2");
  EXPECT_EQ(counter.color, kOpenDoorGreenColor);

  Open(6);
  ReachKey(1);
  // The one gem sound comes from this second visit, since the gem was absent on the first. As a
  // ghost, the coin adds no gold.
  EXPECT_EQ(TimesPlayed(Sound::gemGet), 1);
  EXPECT_EQ(Gd().nGold, gold + 50);
  EXPECT_EQ(counter.text, "2");

  UseLevels();
  Open(8);
  EXPECT_THAT(ShownTexts(), Contains("No Items"));
}

}  // namespace
}  // namespace nivalune
