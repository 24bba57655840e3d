#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/tables/tunables.h"
#include "engine/ui/text.h"
#include "hub/grid/collection_controller.h"
#include "playtest/screen_contents.h"
#include "support/game_test.h"

namespace nivalune {

using testing::HasSubstr;
using testing::Not;

// The real game, entered at its hub.
class HubTest : public GameTest {
 protected:
  // Starts the game afresh, runs the script and enters the hub.
  void Enter(std::string_view script = "") {
    Restart();
    Play(script);
    Return();
  }
  void Return() { Play("load Girls\nwait 0.2"); }

  // Opens the bag if need be, turns to the item's page and presses it.
  void Select(int itemID) {
    if (!Gc().bagPanelOpen) Play("click BagButtonOpen");
    for (int turn = 0; turn < 4 && Gc().currentContainer != itemID / 4; ++turn) {
      Play("click NextButton");
    }
    Play(fmt::format("click Item{}/Toggle", itemID));
  }

  static CollectionController& Hub() { return *CollectionController::instance; }
  static bool Shown(std::string_view path) { return engine().stage.Find(path) != nullptr; }
  // Empty while it is hidden.
  static std::string TextAt(std::string_view path) {
    const Object* object = engine().stage.Find(path);
    return object ? object->Need<Text>().ShownText() : "";
  }
  static std::string Bubble(const std::string& slot) {
    return TextAt(slot + "/Canvas/ErrorPanel/ErrorText");
  }
  static std::string TipText(int tip = 1) {
    return TextAt(fmt::format("TipText{}/Bubble/Text", tip));
  }
  static size_t SlotsShown(std::string_view kind) { return engine().stage.FindTagged(kind).size(); }
};

}  // namespace nivalune
