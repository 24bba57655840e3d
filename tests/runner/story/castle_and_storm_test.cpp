/*
 * Replays whole story levels and checks their staging: Ichika's spoken line, the lightning of the
 * storm, the heroine's fall on the castle and the return of the bow. BeginReplay opens a level
 * with its recorded presses; ListenUntil and ListenToTheEnd then let it run, and the spoken lines
 * are compared through said. Most waits also stop at her death, so a failed run ends at a clear
 * check and does not wait on.
 */
#include "core/audio/music_manager.h"
#include "engine/animation/animator.h"
#include "runner/flow/level_clear.h"
#include "runner/story/story_test.h"

namespace nivalune {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

TEST_F(StoryTest, IchikaOpensHerShowWithOneWholeLine) {
  BeginReplay(65);
  const SpeechBubble& bubble = *SpeechBubble::instance;
  std::string read;
  // Called again and again as the level runs, it keeps the last text seen while the bubble was up,
  // which is the line at its fullest.
  ListenUntil([&] {
    if (bubble.object().shown()) read = bubble.bubbleText->ShownText();
    return Her().dead || Her().gotKey;
  });
  EXPECT_TRUE(Her().gotKey);
  EXPECT_THAT(read, AnyOf("Showtime Synergy!", "When the cat's away...", "It's showtime! Aw!"));
  EXPECT_THAT(said, ElementsAre(read));
  EXPECT_FALSE(bubble.object().shown());
}

TEST_F(StoryTest, TheStormFlashesFromTheFootOfTheRidgeOnwards) {
  constexpr float kRidgeFoot = 144;
  constexpr double kSlack = 0.1;
  for (int level = 67; level <= 73; ++level) {
    SCOPED_TRACE(level);
    BeginReplay(level);
    std::vector<double> flashes;
    bool lit = false;
    ListenUntil([&] {
      // Stores the new state and returns the old one, so a flash is counted when it lights up and
      // not on each frame it lasts.
      const bool wasLit = std::exchange(lit, Manager().lightningPanel->shown());
      if (lit && !wasLit) {
        flashes.push_back(engine().clock.time());
        // Only level 68 has this limit: its flashes must wait until she is past 144.
        EXPECT_TRUE(level != 68 || Her().Position().x > kRidgeFoot);
      }
      return Her().dead || Her().gotKey;
    });
    ASSERT_TRUE(Her().gotKey);
    EXPECT_TRUE(level == 67 ? flashes.empty() : flashes.size() >= 4) << flashes.size();
    const double longestCalm = level <= 70 ? 8 : 6;
    for (size_t i = 1; i < flashes.size(); ++i) {
      // Flashes come 3 to 8 seconds apart up to level 70 and 3 to 6 from 71 on; the slack allows
      // 2.9 to 8.1 and 2.9 to 6.1.
      EXPECT_THAT(flashes[i] - flashes[i - 1], AllOf(Ge(3 - kSlack), Le(longestCalm + kSlack)));
    }
  }
}

TEST_F(StoryTest, ARetryAfterADeathInAFlashOrInHerLineStartsAfresh) {
  // Gathers what a flash or a spoken line may change, so that one comparison shows whether
  // anything was carried into the retry.
  const auto state = [] {
    const Track music = MusicManager::instance->currentMusic;
    return std::tuple(TimeScale(), music, MusicManager::instance->VolumeOf(music), Her().moveSpeed,
                      Her().originalAnimSpeed, Manager().lightningPanel->shown(),
                      SpeechBubble::instance->object().shown());
  };
  const std::pair<int, bool (*)()> kDeaths[] = {
      {65, [] { return SpeechBubble::instance->object().shown(); }},
      {69, [] { return Manager().lightningPanel->shown(); }},
      {73, [] { return Manager().lightningPanel->shown(); }}};
  for (const auto& [level, moment] : kDeaths) {
    SCOPED_TRACE(level);
    Play("set nLives 9");
    BeginReplay(level);
    ASSERT_TRUE(WaitFor([] { return Her().StepsSinceGo() > 50; }));
    // Taken just after step 50 from the go sign, and again at the same point after the retry, so
    // the two can be compared exactly.
    const auto fresh = state();
    ASSERT_TRUE(WaitFor(moment, 120));
    Her().HitEnemy();
    // Long enough for the flash or the line to end after her death; normal speed has to be back
    // before the retry is pressed.
    Wait(8);
    EXPECT_EQ(TimeScale(), 1);
    Play("click RetryButton\nwait 0.5");
    // The retry begins the run again, so the recorded presses have to be given again as well.
    for (const std::string& press : ReplayLines(level, "at ")) Play(press);
    ASSERT_TRUE(WaitFor([] { return Her().StepsSinceGo() > 50; }));
    EXPECT_EQ(state(), fresh);
    Restart();
  }
}

TEST_F(StoryTest, LightningFellsTheHeroineOnTheCastleAndTheBowFliesUp) {
  BeginReplay(64);
  ASSERT_TRUE(ListenToTheEnd());
  const Object& bow = *Manager().droppedBow;
  ASSERT_TRUE(WaitFor([&] { return bow.shown(); }, 5));
  EXPECT_TRUE(Manager().lightningPanel->shown());
  EXPECT_FLOAT_EQ(TimeScale(), 0.3f);
  EXPECT_FLOAT_EQ(Her().anim->speed, 0.28f);

  // She must lie in exactly this place while the bow rises 2 units above her; only the bow may
  // move.
  const Vec2 fallen = Her().Position();
  EXPECT_NEAR(fallen.y, KeyPositionOf(64).y - 0.1f, 0.05);
  EXPECT_TRUE(WaitFor([&] { return bow.WorldPosition().y > fallen.y + 2; }, 5));
  EXPECT_EQ(Her().Position(), fallen);
  WaitForNextScene();
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_TRUE(Gc().showMidtroPanel);
}

TEST_F(StoryTest, IchikasEscapeEndsAtTheBow) {
  // The state in which level 1 is Ichika's escape: her reel stands at the door and the bow is not
  // yet back. It has to be set before the level opens.
  Play(fmt::format("set kizunaBow false\nset reelStatus[0] {}", kReelStatusDoor));
  BeginReplay(1);
  ASSERT_TRUE(ListenToTheEnd());
  EXPECT_TRUE(SavedRecord().kizunaBow);
  ASSERT_TRUE(WaitForText("Kizuna Bow Retrieved!"));
  const LevelClear& clear = *engine().stage.scene().GetInChildren<LevelClear>();
  EXPECT_TRUE(clear.bigKizunaBow->shown());
  // The clear shows the bow in place of the locks of an ordinary door.
  EXPECT_FALSE(clear.redLockBig->shown() || clear.yellowLockBig->shown());
}

}  // namespace
}  // namespace nivalune
