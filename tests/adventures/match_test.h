#pragma once

#include <gmock/gmock.h>

#include "adventures/match/match.h"
#include "engine/ui/widget_search.h"
#include "playtest/screen_contents.h"
#include "support/game_test.h"

namespace nivalune {

// A battle of girl 7, who has been rescued.
class MatchTest : public GameTest {
 protected:
  static constexpr int kGirl = 7;

  // Enters the scene until it draws that enemy, and leaves the record as after one entry.
  template <class Manager>
  Manager& Meet(const std::string& scene, int enemyNum, int lives) {
    Game();
    Gd().nLives = lives;
    Gd().reelStatus[GirlSlot(kGirl)] = kReelStatusGirl;
    Gc().selectedGirlID = kGirl;
    const GameData before = Gd();
    do {
      Gd() = before;
      Play("load " + scene);
    } while (Manager::instance->enemyNum != enemyNum);
    return *Manager::instance;
  }

  bool WaitFor(const std::function<bool()>& condition) { return Game().RunUntil(condition, 90); }
  void TapOn(const Object& object) { Game().Tap(ScreenPosition(object)); }
  static bool Shows(const std::string& text) { return std::ranges::count(ShownTexts(), text) > 0; }
  static bool Offers(const std::string& name) {
    return std::ranges::count(PressableNames(), name) > 0;
  }

  // Reads the result and returns to the hub.
  std::vector<std::string> Continue() {
    EXPECT_TRUE(WaitFor([] { return Offers("ContinueButton"); }));
    Wait(0.5);
    const std::vector<std::string> texts = ShownTexts();
    Play("click ContinueButton\nuntil Girls 1");
    return texts;
  }

  bool SavedAsCaptured() const {
    return SavedRecord().reelStatus[GirlSlot(kGirl)] == kReelStatusReel;
  }
};

}  // namespace nivalune
