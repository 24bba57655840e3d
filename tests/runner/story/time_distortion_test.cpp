/*
 * Strikes a standing runner with time distortions and checks the time scale that each one leaves,
 * and the warning on the screen. Stand sets up the level, a test starts a strike, and Outcome
 * follows it through slow motion to its result. Outcome counts from its own call, so it must come
 * straight after the strike.
 */
#include "runner/story/time_distortion.h"

#include <set>

#include "runner/story/story_test.h"
#include "world/script.h"

namespace nivalune {
namespace {

using testing::Contains;
using testing::Not;

constexpr char kWarning[] = "WARNING: TIME DISTORTION!";

class TimeDistortionTest : public StoryTest {
 protected:
  // On a level with no script of its own, where she comes to stand against a step.
  void Stand(int level) {
    // The block covers x 0 to 1 and rises from the floor's top at -4 up to 4.
    UseLevels("ground 0 -4 1 8");
    Open(level);
    WarnOfDistortion();
  }

  // The scale that the strike just started leaves.
  float Outcome() {
    // Counted in physics steps rather than seconds: slow motion must still hold at step 54, and
    // the new scale is read from step 56.
    const int64_t struck = engine().clock.physicsSteps();
    WaitFor([&] { return engine().clock.physicsSteps() >= struck + 54; });
    EXPECT_EQ(TimeScale(), kSlowMotion);
    WaitFor([&] { return engine().clock.physicsSteps() >= struck + 56; });
    return TimeScale();
  }
};

TEST_F(TimeDistortionTest, EachRunnerDrawsFromHerOwnSetsAndNeverTheSameTwice) {
  const struct {
    int level, set;
    std::set<float> scales;
  } kCases[] = {{84, 1, {0.3f, 0.5f, 0.7f}},
                {84, 2, {1.3f, 1.4f, 1.5f}},
                {83, 0, {0.5f, 1.5f, 2}},
                {83, 2, {0.4f, 0.5f, 0.6f}}};
  for (const auto& [level, set, scales] : kCases) {
    Stand(level);
    std::vector<float> drawn;
    // GameTest fixes the seed, so the draws repeat from run to run; 14 must bring up all three
    // scales of a set.
    for (int strike = 0; strike < 14; ++strike) {
      Strike(set);
      drawn.push_back(Outcome());
    }
    EXPECT_EQ(std::set<float>(drawn.begin(), drawn.end()), scales);
    EXPECT_EQ(std::ranges::adjacent_find(drawn), drawn.end());
  }
}

TEST_F(TimeDistortionTest, AStrikeWarnsForAWhileAndIchikasLastOneIsQuiet) {
  Stand(83);
  // Unlike Strike, which takes the number of a set, this takes the scale itself.
  ForcedStrike(2);
  EXPECT_EQ(Outcome(), 2);
  EXPECT_THAT(ShownTexts(), Contains(kWarning));
  Wait(2.6);
  EXPECT_THAT(ShownTexts(), Not(Contains(kWarning)));

  LastStrike();
  EXPECT_EQ(Outcome(), 1);
  EXPECT_THAT(ShownTexts(), Not(Contains(kWarning)));
  EXPECT_EQ(TimesPlayed(Sound::swirlDown), 1);
}

TEST_F(TimeDistortionTest, ADeathCutsAStrikeShort) {
  Stand(84);
  Wait(5);
  ForcedStrike(2);
  Wait(1);
  Her().HitEnemy();
  Wait(5);
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_THAT(ShownTexts(), Not(Contains(kWarning)));
}

}  // namespace
}  // namespace nivalune
