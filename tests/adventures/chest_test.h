#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "playtest/screen_contents.h"
#include "support/game_test.h"

namespace nivalune {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The real chest scene and hub. Events go by their letters.
class ChestTest : public GameTest {
 protected:
  static constexpr int kGirl = 12;
  static constexpr int kGold = 6000;

  void Start(std::string_view script = "") {
    Restart();
    Game().framesPerSecond = 20;
    Play(fmt::format(
        "set reelStatus[0..11] 2\nset selectedGirlID {}\nset nGold {}\nset nLives 1\n{}", kGirl,
        kGold, script));
  }
  void Arrive(char letter) {
    Play(fmt::format("set adventureEventLuckyNum {}\nload AdventureEvent\nwait 0.3", letter - 'A'));
  }
  // The seconds until it can be pressed.
  double AwaitControl(const std::string& name) {
    const double start = engine().clock.time();
    EXPECT_TRUE(Game().RunUntil([&] { return engine().stage.Find(name) != nullptr; }, 90)) << name;
    const double seconds = engine().clock.time() - start;
    Wait(0.6);
    return seconds;
  }
  double Open() {
    Play("click Chest");
    return AwaitControl("CoButton");
  }
  // Every shown text, with a bar after each.
  static std::string Screen() {
    std::string all;
    for (const std::string& text : ShownTexts()) all += text + "|";
    return all;
  }
};

}  // namespace nivalune
