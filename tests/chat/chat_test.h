#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "playtest/screen_contents.h"
#include "support/game_test.h"

namespace nivalune {

// A game in which the story run is over and every conversation has been earned.
class ChatTest : public GameTest {
 protected:
  void SetUp() override {
    Play("set reelStatus[0..98] 2\nset girlAdventuresDone[1..99] 43\nset currentLevel 99");
  }

  void Open(int girlID, int tab = -1) {
    Gc().selectedGirlID = girlID;
    Play("load Chat");
    if (tab >= 0) Play("click Tab" + std::to_string(tab));
  }
  // The place of the first shown text that holds these words, or -1.
  static int PlaceOf(std::string_view words) {
    const std::vector<std::string> texts = ShownTexts();
    const auto found = std::ranges::find_if(
        texts, [&](const std::string& text) { return text.find(words) != text.npos; });
    return found == texts.end() ? -1 : static_cast<int>(found - texts.begin());
  }
  static bool Shows(std::string_view words) { return PlaceOf(words) >= 0; }
  static bool Offers(const std::string& button) {
    return std::ranges::count(PressableNames(), button) > 0;
  }
};

}  // namespace nivalune
