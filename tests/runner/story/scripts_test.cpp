/*
 * Plays single levels of the story and checks what is said, who is seen and how fast time runs.
 * Some tests replay a level on its own map, while others first lay a bare floor with UseLevels,
 * which has to come before Open. ListenUntil then runs the game on and gathers the speech in
 * `said`, and ListenToTheEnd does the same up to the key. `said` keeps growing until a test clears
 * it, so loops over several levels or attempts empty it first.
 */
#include "engine/graphics/sprite_renderer.h"
#include "runner/story/story_test.h"
#include "runner/zorine2.h"
#include "world/villain/run_infinity.h"

namespace nivalune {
namespace {

using testing::_;
using testing::AnyOf;
using testing::ElementsAre;

TEST_F(StoryTest, TheGirlsAnswerEachOtherInPairs) {
  UseLevels();
  // Any of three exchanges may come up, so the level is opened four times, and each opening must
  // give one whole pair in order.
  for (int attempt = 0; attempt < 4; ++attempt) {
    // ListenUntil adds to what is here, so a pair left from the last attempt would make four
    // lines.
    said.clear();
    Open(79);
    ListenUntil([] { return !Her().modeCo.running(); });
    EXPECT_THAT(said, AnyOf(ElementsAre("Fancy a jog?", "If you can keep up!"),
                            ElementsAre("What's your name?", "Gimme a break!"),
                            ElementsAre("Ichika's here! Aw!", "Settle petal.")));
    EXPECT_FALSE(SpeechBubble::instance->object().shown());
  }
}

TEST_F(StoryTest, TheTalkAboutADipIsOverBeforeLevel88Is) {
  BeginReplay(88);
  ASSERT_TRUE(ListenToTheEnd());
  EXPECT_THAT(said, ElementsAre("You OK?", "Yeah, thanks to you.",
                                "Happy to help! ...Er, fancy a dip!?", "May as well!"));
  EXPECT_FALSE(SpeechBubble::instance->object().shown());
}

// Only her own first level teaches the double jump, even when the story brings her first to 65.
TEST_F(StoryTest, OnlyIchikasFirstLevelHasATip) {
  for (const int level : {1, 65}) {
    SCOPED_TRACE(level);
    Play("set kizunaBow false");
    Open(level);
    Wait(8);
    // The bool counts as 1 or 0, so level 1 must show the tip exactly once and level 65 not at
    // all.
    EXPECT_EQ(std::ranges::count(ShownTexts(), "Click or press space twice to double jump!"),
              level == 1);
  }
}

TEST_F(StoryTest, EveryLateLevelSaysItsLinesAndLeavesTimeAsItFoundIt) {
  const struct {
    int level;
    size_t lines;
    // Null where the words are not compared: 98 has one line, but only the count is checked.
    const char* last;
    bool vanishes = false;
  } kLevels[] = {{92, 4, "Wait till Ichika sees this!", true},
                 {93, 2, "What on Earth?!"},
                 {94, 0, nullptr, true},
                 {95, 0, nullptr},
                 {96, 2, "Infinity?!", true},
                 {98, 1, nullptr, true}};
  for (const auto& [level, lines, last, vanishes] : kLevels) {
    SCOPED_TRACE(level);
    said.clear();
    BeginReplay(level);
    // Infinity is named on 96 but is not there.
    EXPECT_FALSE(RunInfinity::instance);
    ASSERT_TRUE(ListenToTheEnd());
    // She is still fully visible as the key is taken; where `vanishes` is set, she must be gone
    // once the door text shows.
    EXPECT_EQ(Her().sprite->color.a, 1);
    // Has to stop the test on a mismatch, since back() below must not be called on an empty list.
    ASSERT_EQ(said.size(), lines);
    EXPECT_TRUE(!last || said.back() == last);
    ASSERT_TRUE(WaitForText(fmt::format("Door {} Unlocked!", level)));
    EXPECT_EQ(Her().sprite->color.a, vanishes ? 0 : 1);
    EXPECT_EQ(TimeScale(), 1);
  }
}

// The final level, which ends without a key, has its own tests.
TEST_F(StoryTest, EveryLevelLeavesTimeAtItsUsualPace) {
  for (int level = 1; level < kFinalLevel; ++level) {
    SCOPED_TRACE(level);
    BeginReplay(level);
    ASSERT_TRUE(ListenToTheEnd());
    WaitForNextScene();
    EXPECT_EQ(TimeScale(), 1);
  }
}

TEST_F(StoryTest, TheForestEndsWithInfinityRunningOffAndHerCutScene) {
  BeginReplay(90);
  ASSERT_TRUE(ListenToTheEnd());
  ASSERT_EQ(said.size(), 4u);
  EXPECT_FALSE(SpeechBubble::instance->object().shown());
  EXPECT_TRUE(WaitFor([] { return RunInfinity::instance->Position().x > 176; }));
  WaitForNextScene();
  EXPECT_EQ(Scene(), "Infinity");
  EXPECT_EQ(TimeScale(), 1);
}

TEST_F(StoryTest, InfinitySwapsTheLanesAndDropsTheKeyAfterHerSpeech) {
  BeginReplay(91);
  // Past x 34 she runs at -1 and the other at -4; past 77 the two heights have changed over.
  for (const auto& [x, ichikaY, heroineY] : {std::tuple{34, -1, -4}, {77, -4, -1}}) {
    ASSERT_TRUE(ListenUntil([x = x] { return Her().Position().x > x; }));
    EXPECT_NEAR(Her().Position().y, ichikaY, 0.1);
    EXPECT_NEAR(Zorine2::instance->Position().y, heroineY, 0.1);
  }
  ASSERT_TRUE(ListenUntil([] { return Manager().key->shown(); }));
  EXPECT_EQ(said.size(), 11u);
  EXPECT_EQ(said.back(), "Enjoy your trip girls! Bwahaha!");
  ASSERT_TRUE(ListenToTheEnd());
  Wait(2);
  EXPECT_EQ(TimeScale(), 1);
  for (const Runner* girl : RunnersPresent()) EXPECT_EQ(girl->sprite->color.a, 0);
  EXPECT_EQ(RunInfinity::instance->sprite->color.a, 0);
}

TEST_F(StoryTest, SheCannotShineUntilVadaHasComeAndGone) {
  Open(92);
  ASSERT_TRUE(WaitFor([] { return Manager().vada->shown(); }));
  Play("key Space\nwait 0.3\nkey Space\nwait 0.1");
  EXPECT_FALSE(Her().doShine);
  // No key is pressed between the check above and this wait, so the first shine comes without one.
  // The same keys that failed before must work after it.
  ASSERT_TRUE(WaitFor([] { return Her().doShine; }));
  EXPECT_FALSE(Manager().vada->shown());
  ASSERT_TRUE(WaitForText("Jump, then click or press space to shine invincible for 1 sec!"));
  Play("key Space\nwait 0.3\nkey Space\nwait 0.1");
  EXPECT_TRUE(Her().doShine);
}

TEST_F(StoryTest, AShineCarriesHerThroughAStackOfBoxesWithoutLosingHerStride) {
  // The floor's top is at -4, so the boxes stand on it in one column, each 0.72 above the last.
  UseLevels("box 9 -4 mass=30; box 9 -3.28 mass=30; box 9 -2.56 mass=30; box 9 -1.84 mass=30");
  Open(94);
  ASSERT_TRUE(WaitFor([] { return Her().Position().x > 7; }));
  Play("key Space\nwait 0.3\nkey Space\nwait 1.1");
  EXPECT_GT(TimesPlayed(Sound::boxBreak), 0);
  EXPECT_GT(Her().Position().x, 9.8f);
}

TEST_F(StoryTest, TheChaseWaitsForHerVisionAndEndsAtHalfSpeed) {
  BeginReplay(99);
  ASSERT_TRUE(ListenUntil([] { return Her().Position().x > 300; }));
  // Both places are noted before Space is pressed below, to show that the press moves neither her
  // nor the key.
  const Vec2 key = Manager().key->position;
  const Vec2 away = Her().Position();
  // The vision is seen from where Zadov rests.
  EXPECT_NEAR(away.x, Manager().levelObject->Child("RunDragon").WorldPosition().x, 0.01);
  EXPECT_NEAR(away.y, -4, 0.01);
  ASSERT_TRUE(WaitForText("2028.11.27"));
  Play("key Space\nwait 0.5");
  EXPECT_EQ(Her().Position(), away);
  EXPECT_NEAR(Manager().key->position.x, key.x, 0.1);
  EXPECT_EQ(Her().sprite->color.a, 0);
  EXPECT_EQ(said.size(), 1u);

  ASSERT_TRUE(ListenToTheEnd());
  // She was beyond 300 during the vision, so ending near 185 shows that she was put back into the
  // chase.
  EXPECT_NEAR(Her().Position().x, 185, 1);
  EXPECT_TRUE(Her().canShine);
  EXPECT_THAT(said, ElementsAre(_, "Ichika?! Zadov?! They're OK?!"));
  Wait(1);
  EXPECT_EQ(TimeScale(), 0.5f);
  WaitForNextScene();
  EXPECT_EQ(TimeScale(), 1);
}

TEST_F(StoryTest, Level24OpensAfterItsShowOrAtAPress) {
  UseLevels();
  Open(24);
  // X does not cut the show short: the panel is still up after 9.8 seconds and has closed by
  // itself by 12.6. Space at 1 second, in the second half, has it closed by 3.6.
  Play("wait 3\nkey X\nwait 6.8");
  EXPECT_TRUE(Manager().the24Panel->shown());
  EXPECT_EQ(TimesPlayed(Sound::decision), 5 + 30 + 13);
  Wait(2.8);
  EXPECT_FALSE(Manager().the24Panel->shown());
  EXPECT_TRUE(Her().levelStarted);

  Open(24);
  Play("wait 1\nkey Space\nwait 2.6");
  EXPECT_FALSE(Manager().the24Panel->shown());
  EXPECT_TRUE(Her().levelStarted);
}

}  // namespace
}  // namespace nivalune
