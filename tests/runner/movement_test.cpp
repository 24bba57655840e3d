/*
 * Checks how the runners move: jumps, edges, steps, lifts, walls, water, the shine and the
 * controls. Start begins a new game on a small sketch and returns once she has landed, so times
 * and places are counted from there. Ground sketches give left edge, foot, width and height, on a
 * floor at -4. Several tests also check that a special move leaves the physics layers as it found
 * them.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/physics.h"
#include "runner/runner_test.h"
#include "runner/tags.h"

namespace nivalune {
namespace {

using MovementTest = RunnerTest;

Pose PoseOf(const Runner& runner) { return static_cast<Pose>(runner.anim->GetInt(kPoseParameter)); }

TEST_F(MovementTest, OnlyIchikaJumpsAgainInTheAirAndOnlyOnce) {
  for (const auto& [level, height] : {std::pair{kZorineLevel, 2.43}, {kIchikaLevel, 4.86}}) {
    Start(level);
    // The second press comes in the air and doubles Ichika's height, 2.43 to 4.86. The third, 0.05
    // seconds later, must add nothing.
    Play("key Space\nwait 0.67\nkey Space\nwait 0.05\nkey Space");
    EXPECT_NEAR(HighestIn(3), height, 0.05) << level;
    EXPECT_TRUE(Her().grounded);
    // Enemies are ignored during a double jump, so this must be undone by the time she is back on
    // the ground.
    EXPECT_FALSE(physics().LayersIgnored(kIchikaLayer, kEnemyLayer));
  }
}

TEST_F(MovementTest, SheCanStillJumpJustAfterRunningOffAnEdge) {
  // The ledge ends at 0 and is 2 high. A jump from it reaches 2 + 2.43 = 4.43 above the floor,
  // while running off stays near 2, so the limit of 4 tells them apart.
  for (const auto& [x, jumps] : {std::pair{0.45f, true}, {0.8f, false}}) {
    Start(kZorineLevel, "ground -10 -4 10 2");
    PressAt(x);
    EXPECT_EQ(HighestIn(1) > 4, jumps) << x;
  }
}

TEST_F(MovementTest, AStepStopsHerUntilSheJumpsItOrItIsGone) {
  for (const bool jump : {true, false}) {
    Start(kZorineLevel, "group 0 0 name=It; ground 0 -4 4 1 parent=It");
    Wait(3);
    EXPECT_EQ(PoseOf(Her()), Pose::kStand);
    // The step begins at 0; her centre stops about 0.31 before it.
    EXPECT_NEAR(Her().Position().x, -0.31, 0.02);
    jump ? Play("key Space") : It().Hide();
    ASSERT_TRUE(RunTo(3));
    // At 3 she is still over the step, which ends at 4: she stands on top at -3 if she jumped, or
    // on the floor at -4 if it was hidden.
    EXPECT_NEAR(Her().Position().y, jump ? -3 : -4, 0.02);
  }
}

TEST_F(MovementTest, SheRegainsHerFootingOnALiftThatSheNeverLeft) {
  Start(kZorineLevel, "ground 0 -4 2 8; platform -6 -2 6 0.5 rangeY=1 speed=0.2");
  Wait(2.5);
  // Cleared by hand while she still stands on the lift, so the flag has to come back from lasting
  // contact and not from a new landing.
  Her().grounded = false;
  Wait(0.5);
  EXPECT_TRUE(Her().grounded);
}

TEST_F(MovementTest, AWallTurnsHerOnTheGroundAndInTheAirAndALedgesSideDropsHer) {
  for (const bool jump : {false, true}) {
    Start(kZorineLevel, "wall 0 -4 1 4");
    if (jump) PressAt(-1.5f);
    ASSERT_TRUE(WaitFor([] { return !Her().runningRight; }));
    Wait(0.5);
    EXPECT_FLOAT_EQ(Her().rb->velocity.x, -kRunSpeed);
    EXPECT_EQ(TimesPlayed(Sound::turnAround), 1);
  }
  // Unlike a wall, the side of a ledge does not turn her round: she meets it in the air, drops to
  // the floor and stays there.
  Start(kZorineLevel, "ground 0 -4 4 2");
  PressAt(-0.6f);
  Wait(2);
  EXPECT_NEAR(Her().Position().y, -4, 0.02);
  EXPECT_EQ(Her().moveSpeed, 0);
}

TEST_F(MovementTest, SheWadesOnlyOnTheLevelsThatHaveWading) {
  // Half speed on the two wading levels, 1.1 against 2.2. The water spans -2 to 2, so she is in it
  // at 1 and clear of it at 3.
  for (const auto& [level, speed] : {std::pair{48, 1.1f}, {67, 1.1f}, {kZorineLevel, 2.2f}}) {
    Start(level, "water -2 -4 4 1");
    ASSERT_TRUE(RunTo(1));
    EXPECT_FLOAT_EQ(Her().rb->velocity.x, speed) << level;
    ASSERT_TRUE(RunTo(3));
    EXPECT_FLOAT_EQ(Her().rb->velocity.x, kRunSpeed);
    EXPECT_EQ(TimesPlayed(Sound::splash), 1);
  }
}

TEST_F(MovementTest, AShineBreaksBoxesForASecondAndLeavesHerJumpAlone) {
  Start(kZorineLevel, "box 1 -4 size=3 mass=30 name=It; box 6 -4 mass=30");
  Her().canShine = true;
  PressAt(-2);
  // The second press, in the air, starts the shine and must not change the height of the jump.
  Play("wait 0.1\nkey Space");
  EXPECT_NEAR(HighestIn(0.9), 2.43, 0.05);
  EXPECT_TRUE(Her().sprite->flat);
  EXPECT_FALSE(It().shown());
  // The shine is still on 0.9 seconds after that press, as checked above, and must be over at 1.1.
  Wait(0.2);
  EXPECT_FALSE(Her().doShine || Her().sprite->flat);
  EXPECT_FALSE(physics().LayersIgnored(kZorineLayer, kEnemyLayer2));
  // The second box, at 6, still bars the way, because the shine has ended before she gets there.
  EXPECT_FALSE(RunTo(7));
}

TEST_F(MovementTest, ALevelLeftInMidShineOrDoubleJumpDoesNotPassItOn) {
  for (const int level : {kZorineLevel, kIchikaLevel}) {
    Start(level);
    Her().canShine = level == kZorineLevel;
    Play("key Space\nwait 0.1\nkey Space");
    // Kept as a number, because the runner it comes from is gone once the level is opened again.
    // The layer rules belong to the physics world and would outlast her.
    const int layer = Her().object().layer;
    ASSERT_TRUE(physics().LayersIgnored(layer, kEnemyLayer));
    Open(level);
    EXPECT_FALSE(physics().LayersIgnored(layer, kEnemyLayer));
  }
}

TEST_F(MovementTest, TwoRunnersShareSomeControlsAndSplitTheRest) {
  const struct {
    const char* press;
    bool ichika;
    bool partner;
  } cases[] = {
      {"key Space", true, true},    {"key Mouse2", true, true},   {"key XboxX", true, true},
      {"key Z", true, false},       {"key Mouse0", true, false},  {"key XboxA", true, false},
      {"key X", false, true},       {"key Mouse1", false, true},  {"key XboxB", false, true},
      {"tap 359 900", true, false}, {"tap 360 900", false, true},
  };
  for (const auto& [press, ichika, partner] : cases) {
    // Taps are tried on a touch device. Start builds a new game for each press, so a jump from the
    // last one cannot be mistaken for this one.
    options.platform = press[0] == 't' ? Platform::kAndroid : Platform::kLinux;
    Start(kPairLevel);
    Play(press);
    Wait(0.1);
    EXPECT_EQ(Her().doJump, ichika) << press;
    EXPECT_EQ(Partner().doJump, partner) << press;
  }
}

}  // namespace
}  // namespace nivalune
