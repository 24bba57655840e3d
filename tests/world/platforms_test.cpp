/*
 * Checks moving, sinking, spiked and pushed things on the small test level, and the pickups. The
 * platform tests compare positions before and after the go sign; the others send the runner over
 * or under something and look at where she ends, or whether she dies.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "world/actors_test.h"

namespace nivalune {
namespace {

using PlatformsTest = ActorsTest;

TEST_F(PlatformsTest, TheyWaitForGoAndShuttleFromTheirPhase) {
  const struct {
    const char* properties;
    // Its place while waiting, its place half a second after the go sign, and the size of its
    // whole path. With rangeY=1 and phase=0.25 it waits at the top, y 1; at speed 2 it is back at
    // 0 half a second later, and its path is 2 high.
    Vec2 start, soon, reach;
  } cases[] = {
      {"rangeX=2", {0, 0}, {0.5f, 0}, {4, 0}},
      {"rangeY=1 speed=2 phase=0.25", {0, 1}, {0, 0}, {0, 2}},
      {"rangeX=2 rangeY=1 speedY=0.5 phaseX=0.625", {-1, 0}, {-1.5f, 0.25f}, {4, 2}},
      {"", {}, {}, {}},
  };
  for (const auto& [properties, start, soon, reach] : cases) {
    SCOPED_TRACE(properties);
    Build(fmt::format("platform -1 -0.25 2 0.5 name=It {}", properties));
    Wait(1);
    EXPECT_LT(Distance(At(), start), 0.001);
    Her().Go();
    Wait(0.5);
    EXPECT_LT(Distance(At(), soon), 0.06);
    EXPECT_LT(Distance(Wanderings(17, It()).Size(), reach), 0.12);
  }
}

TEST_F(PlatformsTest, ALiftTakesHerUpACliffAndAFerryCarriesWhatIsFixedToIt) {
  Run("ground -8 -4 8 1; platform 0 -2 2 0.5 rangeY=1.6 phase=0.35 name=It; ground 2 -4 9 4;"
      "platform 20 0 2 0.5 rangeX=2 name=Ferry; rockeye 21 0.5 parent=Ferry name=Rock");
  Her().object().position = {-6, -2.9f};
  ASSERT_TRUE(WaitFor([&] { return Her().Position().x > 3; }));
  EXPECT_NEAR(Her().Position().y, 0, 0.15);
  // The collider's bounds are compared, not the object's position, so the rock must be carried
  // along in the physics too.
  EXPECT_NEAR(level->Child("Ferry/Rock").Need<Collider>().WorldBounds().Centre().x, At("Ferry").x,
              0.05);
}

TEST_F(PlatformsTest, ALedgeSinksUnderHerLetsHerJumpAndComesBack) {
  Run("sinking -5 -1 6 0.5 name=It");
  Her().object().position.y = -0.4f;
  JumpAt(-1);
  // The ledge is 0.5 thick with its middle at y -0.75, and has sunk 1.1 under her by the time she
  // jumps.
  EXPECT_NEAR(At().y, -0.75 - 1.1, 0.1);
  Wait(0.1);
  EXPECT_GT(Her().rb->velocity.y, 5);
  Wait(4);
  EXPECT_NEAR(At().y, -0.75, 0.001);
}

TEST_F(PlatformsTest, SpikesKillFromBelowOnly) {
  Run("spiked -1 -2.5 3 0.5");
  JumpAt(-0.5);
  EXPECT_TRUE(WaitFor([&] { return Her().dead; }, 1));

  // The same crusher, coming down on her or rising as she arrives.
  for (const auto& [phase, crushed] : {std::pair{0.25, true}, {0.45, false}}) {
    Run(fmt::format("crusher -1 -2.85 2 1.5 rangeY=1 phase={}", phase));
    // Ends when she is dead or clear of the crusher, which spans x -1 to 1.
    WaitFor([&] { return Her().dead || Her().Position().x > 2; });
    EXPECT_EQ(Her().dead, crushed) << phase;
  }
}

TEST_F(PlatformsTest, APushedBoxMakesAStepUpAHighLedge) {
  Run("box -2 -4 name=It; ground 3 -4 5 2.9");
  EXPECT_TRUE(WaitFor([&] { return Her().anim->clipName() == "push"; }));
  // She has come to a stop with the box against the ledge. One jump then takes her onto the box,
  // the next onto the ledge, whose top is at -4 + 2.9 = -1.1.
  ASSERT_TRUE(WaitFor([&] { return Her().moveSpeed == 0 && At().x > 2.6f; }));
  for (int jumps = 0; jumps < 2; ++jumps) {
    Play("key Space");
    Wait(2);
  }
  EXPECT_NEAR(Her().Position().y, -1.1, 0.05);
}

TEST_F(PlatformsTest, PickupsKeepTheirNumbersAndLeaveNothingBehind) {
  Run("life 2 -3.6; coin 0 2; coin -2 -3.6; gem 0 -3.6");
  WaitFor([&] { return Her().Position().x > 2.1f; });
  // Numbers follow the sketch and the list follows her way: coin 2 at x -2, gem 3 at 0, life 0 at
  // 2. Coin 1 hangs too high and is the one left over below.
  EXPECT_EQ(Her().levelItemsCollectedTemp, (std::vector{2, 3, 0}));
  Her().GotKey();
  Wait(1);
  EXPECT_EQ(level->Child("Items2").children().size(), 1);
  EXPECT_FALSE(level->parent()->Find("Flourish"));
  EXPECT_EQ(Her().anim->clipName(), "victory");
}

}  // namespace
}  // namespace nivalune
