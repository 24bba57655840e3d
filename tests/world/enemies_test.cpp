/*
 * Puts enemies on the small test level and checks how they move, what turns or wakes them, and
 * what happens when the runner meets them. Tests that only watch an enemy use Build(), which
 * leaves her waiting at x -4; those that need her to come to it use Run(). The last test plays a
 * crowded level at several frame rates and compares where everything ended up.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/graphics.h"
#include "engine/platform/services.h"
#include "runner/tags.h"
#include "world/actors_test.h"
#include "world/fire_plant.h"
#include "world/flying_enemies.h"

namespace nivalune {
namespace {

class EnemiesTest : public ActorsTest {
 protected:
  // Picks the fireballs out of the plant's children by tag, whether or not they are in flight, so
  // the size of the list tells how many were made.
  std::vector<Object*> Fireballs() {
    std::vector<Object*> found = It().children();
    std::erase_if(found, [](Object* child) { return child->tag != kTagFireball; });
    return found;
  }
};

TEST_F(EnemiesTest, EachKillsHeadOnAndOnlySomeCanBeBouncedOn) {
  const struct {
    const char* enemy;
    // Her upward speed after landing on it, or 0 if landing on it kills her.
    float bounce;
  } cases[] = {
      {"rockeye 0 -4", 0},
      {"spikey 0 -4 speed=0", 0},
      {"punky 0 -3.6 speed=0", 0},
      {"walker 0 -4 speed=0", 3.5f},
      {"walker 0 -4 speed=0 size=3", 3.5f},
      {"bird 0 -3.6 speed=0", 3.5f},
      {"plant 0 -4 interval=0", 10.5f},
  };
  for (const auto& [enemy, bounce] : cases) {
    SCOPED_TRACE(enemy);
    Run(enemy);
    EXPECT_TRUE(WaitFor([&] { return Her().dead; }, 3));

    Run(enemy);
    // The second run drops her onto the enemy from four units above the floor, where the first let
    // her run into it.
    Her().object().position = {0, 0};
    ASSERT_TRUE(WaitFor([&] { return Her().dead || Her().rb->velocity.y > 0; }, 3));
    EXPECT_EQ(Her().dead, bounce == 0);
    // A falling runner has a negative speed, which is taken as no bounce.
    EXPECT_NEAR(std::max(Her().rb->velocity.y, 0.f), bounce, 0.25);
  }
  EXPECT_TRUE(graphics().sprites().missing().empty());
}

TEST_F(EnemiesTest, AShinePopsAllButTheTough) {
  for (const char* kind : {"rockeye", "spikey", "walker", "plant", "bird", "punky"}) {
    for (const bool tough : {false, true}) {
      SCOPED_TRACE(fmt::format("{} {}", kind, tough));
      Run(fmt::format("{} -3 -3.6 name=It tough={}", kind, tough));
      Her().Shine();
      Wait(0.9);
      EXPECT_FALSE(Her().dead);
      // The tough ones must still be active afterwards, and the others gone.
      EXPECT_EQ(It().active(), tough);
    }
  }
}

TEST_F(EnemiesTest, WalkersAndSpikeysKeepBetweenWhatTurnsThem) {
  const struct {
    const char* sketch;
    // The limits of the enemy's position, not of its outline. In the first case the block ends at
    // x 8 and the wall begins at 12, and a walker 0.3 to either side of its position turns at 8.3
    // and 11.7.
    float from, to;
  } cases[] = {
      {"walker 10 -4 name=It; ground 7 -4 1 1; wall 12 -4 1 1", 8.3f, 11.7f},
      {"walker 10 -4 name=It; rockeye 8 -4; turner 12 -4 1 1", 8.65f, 11.7f},
      {"walker 10 -4 name=It range=1.5 direction=right", 8.5f, 11.5f},
      // It shoves the box up to the wall, stalls there and turns.
      {"walker 10 -4 name=It; box 9 -4; wall 6 -4 1 1; wall 11 -4 1 1", 8.05f, 10.7f},
      {"spikey 10 -2 name=It; ground 8 -3 4 1", 8.2f, 11.8f},
      {"spikey 10 -2 name=It size=3; wall 8 -3 4 1", 8.2f, 11.8f},
      // The seam beside a box is no edge.
      {"spikey 10 -3 name=It; ground 8 -4 1 1; box 9.58 -4 size=1; ground 10.16 -4 1.84 1", 8.2f,
       11.8f},
  };
  for (const auto& [sketch, from, to] : cases) {
    SCOPED_TRACE(sketch);
    Build(sketch);
    const Rect reach = Wanderings(16, It());
    EXPECT_NEAR(reach.min.x, from, 0.1);
    EXPECT_NEAR(reach.max.x, to, 0.1);
    EXPECT_LT(reach.Height(), 0.05);
  }
}

TEST_F(EnemiesTest, AGiantWalkerKeepsItsStackOfBoxes) {
  Build(
      "walker 10 -4 name=It size=3 range=2; box 10 -1.4 grip=true; box 10 -0.6 grip=true name=Top");
  // A range of 2 to either side makes a path 4 wide, so it has to have gone nearly all the way
  // while the boxes stayed on.
  EXPECT_GT(Wanderings(60, It()).Width(), 3.9);
  EXPECT_NEAR(At("Top").x, At().x, 0.35);
  EXPECT_GT(At("Top").y, -0.5);
}

TEST_F(EnemiesTest, AHopperHopsAlongBoxes) {
  Build("box 8 -4 4 1 mass=50; spikey 10 -2.9 name=It hopper=true size=2 range=1");
  const Rect reach = Wanderings(8, It());
  EXPECT_NEAR(reach.Height(), 0.55, 0.1);
  EXPECT_NEAR(reach.Width(), 2, 0.15);
}

TEST_F(EnemiesTest, WakeAndDropWaitForTheRunner) {
  Run("walker 12 -4 name=It wake=7; rockeye 8 0 name=Rock drop=4");
  // Just short of both triggers: the rock at 8 drops when she is within 4, at x 4, and the walker
  // at 12 wakes when she is within 7, at x 5.
  WaitFor([&] { return Her().Position().x > 3.8f; });
  EXPECT_EQ(At("Rock").y, 0);
  EXPECT_FALSE(It().active());
  Wait(1.1);
  EXPECT_NEAR(At("Rock").y, -4, 0.05);
  EXPECT_NEAR(At().x, 11.45, 0.15);
}

TEST_F(EnemiesTest, ABirdWaitsForGoClimbsAHillSinksBackAndIsCaught) {
  Build(
      "bird 10 -3.5 name=It direction=right speed=2 radar=true cruise=true;"
      "ground 15 -4 2 2; birdcatcher 30 -4 1 8");
  Wait(1);
  // The exact comparison shows that it has not moved at all before the go sign.
  EXPECT_EQ(At(), (Vec2{10, -3.5f}));
  Her().Go();
  ASSERT_TRUE(WaitFor([&] { return At().x > 16; }));
  // The hill's top is at y -2, so the bird has risen to clear it; by the catcher it must have come
  // down again.
  EXPECT_GT(At().y, -1.8);
  ASSERT_TRUE(WaitFor([&] { return !It().active(); }));
  EXPECT_NEAR(At().x, 29.6, 0.1);
  EXPECT_LT(At().y, -2.4);
}

TEST_F(EnemiesTest, ABirdCarriesItsLoadThroughTurnsAndReelsFromAStomp) {
  Run("bird 10 0 name=It; box 10 0.2 size=0.4 name=Load; wall 7 -1 1 2; wall 12 -1 1 2");
  // The walls leave 4 units free, and the bird's own width takes up the rest of the difference.
  EXPECT_NEAR(Wanderings(12, It()).Width(), 3.25, 0.15);
  EXPECT_NEAR(At("Load").x, At().x, 0.3);

  Run("bird 0 -3.5 name=It speed=0");
  Her().object().position = {0, -2};
  const auto clip = [&] { return It().Need<Animator>().clipName(); };
  ASSERT_TRUE(WaitFor([&] { return clip() == "dizzy"; }, 2));
  // Takes her away from the bird, so that it can recover without being landed on again.
  Her().object().position.x = 5;
  EXPECT_TRUE(WaitFor([&] { return clip() == "idle"; }, 2));
}

TEST_F(EnemiesTest, APunkyDivesToHerHeightOnceSheSeesIt) {
  Run("punky 10 -1 name=It");
  WaitFor([&] { return Her().Position().x > 4.5f; });
  EXPECT_EQ(At(), (Vec2{10, -1}));
  ASSERT_TRUE(WaitFor([&] { return Her().dead; }, 3));
  // Her height is 0.4 above the floor at y -4, and the bird-high start at -1 shows that it came
  // down to it.
  EXPECT_NEAR(At().y, -3.6, 0.12);
}

TEST_F(EnemiesTest, FireballsStartAtTheirPlantAndAreReused) {
  // The level is moved by (-100, 20), so a fireball placed without regard to its level's position
  // would start far from the plant.
  Build("plant 0 -4 name=It interval=1 direction=right; wall 2.9 -4 1 1", {-100, 20});
  ASSERT_TRUE(WaitFor([&] { return !Fireballs().empty(); }));
  EXPECT_LT(Distance(Fireballs()[0]->WorldPosition(), {-100, 16.33f}), 0.11);
  Wait(1.15);
  EXPECT_NEAR(Fireballs()[0]->WorldPosition().x, -97.2, 0.15);
  Wait(30);
  // Thirty seconds at one shot a second need only two objects here, as a spent fireball is used
  // again. The longer flight in the second level needs three.
  EXPECT_EQ(Fireballs().size(), 2);
  EXPECT_GE(GetServices().audio.TimesPlayed("fireballExplode"), 30);

  Build("plant 0 0 name=It interval=1 range=5");
  Wait(30);
  EXPECT_EQ(Fireballs().size(), 3);
}

TEST_F(EnemiesTest, APlantHoldsFireUntilSheIsOnItsLevel) {
  Run("ground 8 -4 20 1; plant 14 -3 name=It mode=sameLevel");
  WaitFor([&] { return Her().Position().x > 6; });
  // She is still on the floor at y -4, one below the plant, and it must not have fired; the jump
  // at 6.5 takes her up to its level.
  EXPECT_TRUE(Fireballs().empty());
  JumpAt(6.5);
  ASSERT_TRUE(WaitFor([&] { return Her().dead; }, 4));
  EXPECT_LT(Her().Position().x, 12);
}

// Gives the go sign, and later notes where everything is, both on exact physics steps.
class Stopwatch : public Behaviour {
 public:
  std::vector<Vec2> places;

  void OnPhysicsStep() override {
    // Counting physics steps, not seconds, puts both moments at the same point of the simulation
    // whatever the frame rate.
    if (++steps_ == 125) LeadRunner::present->Go();
    if (steps_ == 700) Note(object());
  }

 private:
  // Visits parents before children, in their order, so that two runs of the same level give lists
  // that can be compared place by place.
  void Note(const Object& parent) {
    if (parent.Get<Body>()) places.push_back(parent.WorldPosition());
    for (const Object* child : parent.children()) Note(*child);
  }

  int steps_ = 0;
};

TEST_F(EnemiesTest, ALevelPlaysTheSameAtAnyFrameRateAndSeed) {
  std::vector<Vec2> first;
  for (const int fps : {60, 30, 144}) {
    options.seed = fps;
    Restart();
    Play(fmt::format("fps {}", fps));
    // Set before Build(), which calls it once the level exists.
    onBuilt = [](Object& built) { built.Add<Stopwatch>(); };
    Build(
        "ground 30 -4 3 2; spikey 31 -2; walker 40 -4 speed=1.3; box 36 -4; punky 9 1 range=30;"
        "bird 22 -3.4 direction=right radar=true cruise=true; plant 50 -4 interval=0.7;"
        "platform 20 2 2 0.5 rangeX=1 rangeY=0.7; box 21 2.6; rockeye 6 2 drop=1");
    // Long enough for the 700th step to have been reached, when the places are noted.
    Wait(14.5);
    const std::vector<Vec2>& places = level->Need<Stopwatch>().places;
    ASSERT_GT(places.size(), 9);
    if (first.empty()) first = places;
    // Compared exactly, without a tolerance: the first rate gives the places that the other two
    // must match.
    EXPECT_EQ(places, first) << fps;
  }
}

}  // namespace
}  // namespace nivalune
