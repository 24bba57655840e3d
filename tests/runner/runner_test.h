#pragma once

#include "runner/ichika.h"
#include "runner/zorine2.h"
#include "support/run_scene_test.h"

namespace nivalune {

// Levels on which nothing but the runners' own rules is at work.
inline constexpr int kZorineLevel = 12;
inline constexpr int kIchikaLevel = 83;
inline constexpr int kPairLevel = 80;

class RunnerTest : public RunSceneTest {
 protected:
  // A new game on the sketch, at the moment she lands at the start and sets off.
  void Start(int level, const std::string& sketch = "") {
    Restart();
    UseLevels(sketch);
    Gd().nLives = 5;
    Open(level);
    ASSERT_TRUE(WaitFor([] { return Her().grounded; }));
  }

  // False if she dies or never gets there.
  bool RunTo(float x, Runner& runner = Her()) {
    return WaitFor([&] { return runner.Position().x >= x || runner.dead; }, 12) && !runner.dead;
  }
  void PressAt(float x, const std::string& key = "Space", Runner& runner = Her()) {
    ASSERT_TRUE(RunTo(x, runner));
    Play("key " + key);
  }
  // Above the floor.
  float HighestIn(double seconds, Runner& runner = Her()) {
    float highest = 0;
    WaitFor([&] { return highest = std::max(highest, runner.Position().y + 4), false; }, seconds);
    return highest;
  }

  static Zorine2& Partner() { return *Zorine2::instance; }
  static Object& It() { return Manager().levelObject->Child("It"); }
};

}  // namespace nivalune
