/*
 * Gives the tests of enemies and platforms a small level made from a sketch. Build() makes the
 * scene and leaves the runner waiting, Run() also sends her off, and the helpers then let game
 * time pass while they watch. Build() has to come first, since the others use the level and runner
 * it makes.
 */
#pragma once

#include <fmt/format.h>

#include "engine/engine.h"
#include "runner/lead_runner.h"
#include "scenes/run/level_loader.h"
#include "scenes/run/runners.h"
#include "support/game_test.h"
#include "support/level_sketch.h"

namespace nivalune {

// A small level on a long floor at y -4, with Zorine waiting at (-4, -4) for her go sign.
class ActorsTest : public GameTest {
 protected:
  void Build(const std::string& sketch, Vec2 offset = {}) {
    const auto map = LevelMap::Parse(2, MapFromSketch("ground -8 -5 68 1;" + sketch));
    // onBuilt is called after the level is made but before the runners are, so it can add to the
    // level and not reach them.
    LoadTestScene("Test", [this, map, offset](Object& scene) {
      level = BuildLevel(scene, map, offset);
      if (onBuilt) onBuilt(*level);
      Object& zorine = BuildRunners(scene).zorine;
      zorine.position = offset + Vec2{-4, -3.95f};
      zorine.Show();
    });
    Her().BeginLevel(2);
  }

  void Run(const std::string& sketch) {
    Build(sketch);
    Her().Go();
  }

  LeadRunner& Her() { return *LeadRunner::present; }
  // The level's object named "It".
  Object& It() { return level->Child("It"); }
  Vec2 At(std::string_view name = "It") { return level->Child(name).position; }

  bool WaitFor(const std::function<bool()>& condition, double seconds = 20) {
    const double end = engine().clock.time() + seconds;
    while (!condition() && engine().clock.time() < end) Wait(0.01);
    // Asked once more after the loop, so a condition met in the last step before the time runs out
    // still counts.
    return condition();
  }

  void JumpAt(float x) {
    ASSERT_TRUE(WaitFor([&] { return Her().Position().x >= x; }));
    Play("key Space");
  }

  // Where an object goes in that time.
  Rect Wanderings(double seconds, Object& object) {
    Rect reach{object.position, object.position};
    // The condition is false throughout, so this lasts the full time and serves only to look at
    // the position at each step. The result spans positions, not the object's own size.
    WaitFor(
        [&] {
          reach = reach.Joined({object.position, object.position});
          return false;
        },
        seconds);
    return reach;
  }

  Ref<Object> level;
  Template onBuilt;
};

}  // namespace nivalune
