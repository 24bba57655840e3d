/*
 * Plays the final level to its end and breaks it off at many points. The path runs from the ride
 * through the theft, where the countdown starts, to four flashbacks that each end in a hit, and
 * then to the fifth hit and the ending. ExpectVictory checks that last part for several tests. The
 * others check that a death, a retry, a change of level or the end of the countdown leaves no slow
 * motion or clock behind.
 */
#include "engine/graphics/sprite_renderer.h"
#include "runner/ichika.h"
#include "runner/story/story_test.h"
#include "runner/zorine2.h"

namespace nivalune {
namespace {

using testing::Contains;
using testing::Not;

class FinalLevelTest : public StoryTest {
 protected:
  static int Hits() { return Ichika::instance->infinityHits; }
  // The flashbacks are laid out to the left of the level proper, so her position alone tells
  // whether she is in one.
  static bool InThePast() { return Her().Position().x < -20; }

  // The solution, as fingers on the two halves of the screen.
  void TouchThrough() {
    Play("fps 200");
    // Each recorded line starts with "at"; cutting those two letters and putting "touch" in front
    // gives the same moment as a touch.
    for (const std::string& line : ReplayLines(kFinalLevel, "at ")) Play("touch" + line.substr(2));
  }

  void ExpectVictory() {
    ASSERT_TRUE(ListenUntil([] { return Her().dead || Hits() == Ichika::kHitsToWin; }));
    ASSERT_FALSE(Her().dead);
    const Runner& heroine = *Zorine2::instance;
    // Kept from the moment of the hit, as the sinking below is measured from here.
    const Vec2 ichikaAtHit = Her().Position(), heroineAtHit = heroine.Position();
    // The view follows Ichika; the ending is the heroine's, so she must be in it too.
    const auto bothInView = [&] { return Her().sprite->InView() && heroine.sprite->InView(); };
    EXPECT_TRUE(bothInView()) << "Ichika at " << ichikaAtHit.x << ", " << ichikaAtHit.y
                              << "; the heroine at " << heroineAtHit.x << ", " << heroineAtHit.y;
    // Enough to forgive a stumble on the stairs.
    EXPECT_GT(Gc().currentFinalTime, 2500);
    ASSERT_TRUE(WaitForText("teleport ready!"));
    // They sink together from where the fifth hit found them, and no lower than the sea.
    const Vec2 ichikaSunk = Her().Position() - ichikaAtHit;
    const Vec2 heroineSunk = heroine.Position() - heroineAtHit;
    EXPECT_NEAR(ichikaSunk.x, 0, 0.01);
    EXPECT_NEAR(heroineSunk.x, 0, 0.01);
    // Both have to sink by the same amount, more than 1 unit, without moving sideways and without
    // passing the sea at about -4.
    EXPECT_NEAR(heroineSunk.y, ichikaSunk.y, 0.05);
    EXPECT_LT(ichikaSunk.y, -1);
    EXPECT_GT(std::min(Her().Position().y, heroine.Position().y), -4.05f);
    EXPECT_TRUE(bothInView());
    // The win must not count as taken yet at this point; the key comes only later.
    EXPECT_FALSE(Her().gotKey);
    EXPECT_TRUE(Zorine2::instance->fakeKizunaBow100->shown());
    ASSERT_TRUE(WaitForText("You're the Best!"));
    WaitForNextScene();
    EXPECT_EQ(Scene(), "Ending");
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_TRUE(SavedRecord().gameClear);
  }
};

TEST_F(FinalLevelTest, IsWonOnADesktopWithTheClockStillInEveryFlashback) {
  BeginReplay(kFinalLevel);
  ASSERT_TRUE(ListenUntil([] { return Gc().finalClockOn; }));
  // Read just after the clock was switched on, so the 40 allows for what has already run off.
  EXPECT_NEAR(Gc().currentFinalTime, 143000, 40);
  int hits = 0;
  for (const char* date : {"2021.12.31", "2022.12.29", "2023.12.30", "2025.01.16"}) {
    ASSERT_TRUE(ListenUntil(InThePast));
    // Read on entering the past and compared on leaving it; the two must be equal, not merely
    // close.
    const int left = Gc().currentFinalTime;
    EXPECT_TRUE(WaitForText(date));
    ASSERT_TRUE(ListenUntil([] { return !InThePast(); }));
    EXPECT_EQ(Gc().currentFinalTime, left);
    // Each flashback has added one hit by the time she returns, so four are done here and
    // ExpectVictory waits for the last.
    EXPECT_EQ(Hits(), ++hits);
  }
  ExpectVictory();
  // Zadov's seven and the script's own.
  EXPECT_EQ(said.size(), 7u + 28);
  EXPECT_EQ(said.back(), "So do I.");
  // The flashbacks' items are not this level's.
  EXPECT_LE(Gd().levelItemsCollected[0].size(), 1u);
}

TEST_F(FinalLevelTest, IsWonByTouch) {
  options.platform = Platform::kAndroid;
  // Opened without the recorded key presses, since TouchThrough supplies the same solution as
  // touches.
  Open(kFinalLevel);
  TouchThrough();
  ExpectVictory();
}

TEST_F(FinalLevelTest, AfterTheLastHitEitherGirlAtTheSeaStopsBothWhileIchikaLives) {
  BeginReplay(kFinalLevel);
  ASSERT_TRUE(ListenUntil([] { return Her().dead || Hits() == Ichika::kHitsToWin; }));
  ASSERT_FALSE(Her().dead);
  const Runner& heroine = *Zorine2::instance;
  Wait(0.5);
  // Puts Ichika just above the sea while the heroine is still higher, so that only the rule that
  // joins them can stop the heroine.
  Her().object().SetWorldPosition({Her().Position().x, -3.98f});
  Wait(0.5);
  const float heroineHeight = heroine.Position().y;
  EXPECT_GT(heroineHeight, -4);
  Wait(0.5);
  // Exactly equal after another half second: she has stopped and is not merely slowing down.
  EXPECT_EQ(heroine.Position().y, heroineHeight);

  // Without her they sink on, and no key comes at the end.
  Her().HitEnemy();
  Wait(0.5);
  EXPECT_LT(heroine.Position().y, heroineHeight);
  ASSERT_TRUE(WaitForText("teleport ready!"));
  Wait(3);
  EXPECT_FALSE(Her().gotKey);
  EXPECT_EQ(TimeScale(), 1);
  // Three seconds after the countdown's last text the scene is unchanged, so her death has kept
  // the ending away.
  EXPECT_EQ(Scene(), "Run");
}

TEST_F(FinalLevelTest, RunningOutOfTimeCostsALifeAndLeadsBackToTheContinueScreen) {
  BeginReplay(kFinalLevel);
  const int lives = Gd().nLives;
  ASSERT_TRUE(ListenUntil([] { return Hits() == 1; }));
  // With no more jumps they stand at the foot of the first stairs.
  engine().beforePhysicsStep = nullptr;
  // She does not die here; the scene changes by itself when the time is up, and later leads back
  // to the run.
  ASSERT_TRUE(WaitFor([&] { return Scene() == "GameOver"; }, 150));
  EXPECT_EQ(SavedRecord().nLives, lives - 1);
  EXPECT_FALSE(Gd().gameClear);
  EXPECT_EQ(TimeScale(), 1);
  ASSERT_TRUE(WaitFor([&] { return Scene() == "Run"; }, 120));
  EXPECT_TRUE(WaitForText("Tap \"Go\" to try again"));
  EXPECT_THAT(ShownTexts(), Not(Contains("until teleport ready")));
}

TEST_F(FinalLevelTest, ARetryDuringZadovsLastStrikeBeginsAtFullSpeed) {
  Open(kFinalLevel);
  ASSERT_TRUE(WaitFor([] { return Her().Position().x > 30; }));
  Her().HitEnemy();
  // The retry has to be pressed while time is slowed, as this is the state that must not pass into
  // the new run.
  ASSERT_TRUE(WaitFor([] { return TimeScale() < 1; }));
  Play("click RetryButton\nwait 1");
  ASSERT_FALSE(Her().dead);
  EXPECT_EQ(TimeScale(), 1);
}

TEST_F(FinalLevelTest, TheCountdownDoesNotFollowIntoAnotherLevel) {
  Open(kFinalLevel);
  ASSERT_TRUE(WaitFor([] { return Gc().finalClockOn; }, 90));
  Her().HitEnemy();
  // Leaves only a little of the 143000, so a countdown that went on in level 65 would run out
  // during the wait there.
  Gc().currentFinalTime = 3000;
  Open(65);
  Wait(5);
  EXPECT_EQ(Scene(), "Run");
}

TEST_F(FinalLevelTest, ADeathInAnyStageCanBeRetried) {
  // Each entry names a stage and tells when it is reached. They are tried in turn, and each retry
  // starts again from the beginning.
  const std::pair<const char*, bool (*)()> kStages[] = {
      {"ride", [] { return Her().Position().x > 5; }},
      {"theft", [] { return Gc().finalClockOn; }},
      {"leaving for the past", [] { return Manager().timePanel->shown(); }},
      {"flashback", [] { return InThePast() && Manager().timeText->shown(); }},
      {"stairs", [] { return Hits() == 2 && Her().Position().y > 15; }},
      {"rainy flashback", [] { return Manager().rainPrefab2D->shown(); }},
      {"leap", [] { return Hits() == 4 && Her().Position().x > 191; }}};
  // Enough for the seven deaths below, so that the retry button is there each time.
  Play("set nLives 20");
  BeginReplay(kFinalLevel);
  for (const auto& [stage, reached] : kStages) {
    SCOPED_TRACE(stage);
    ASSERT_TRUE(ListenUntil(reached));
    // Lives picked up in this attempt are lost with it: with 21 of which 1 was collected, 20
    // count, and the death leaves 19.
    const int lives = Gd().nLives - Her().collectedLives;
    Her().HitEnemy();
    Wait(3);
    EXPECT_EQ(TimeScale(), 1);
    Play("click RetryButton\nwait 0.5");
    EXPECT_EQ(Gd().nLives, lives - 1);
    EXPECT_FALSE(Gc().finalClockOn);
    EXPECT_THAT(ShownTexts(), Not(Contains("until teleport ready")));
    for (const std::string& press : ReplayLines(kFinalLevel, "at ")) Play(press);
  }
  // The last retry is played to the end, which shows that seven deaths have left nothing that
  // spoils a win.
  ExpectVictory();
}

}  // namespace
}  // namespace nivalune
