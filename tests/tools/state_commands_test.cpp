/*
 * Drives the game's "set" and "state" commands and compares what was set with the JSON that comes
 * back. State() plays "state" into a string stream and parses it, so the tests see the values as a
 * script's reader would.
 */
#include <sstream>

#include "engine/storage/json.h"
#include "support/game_test.h"

namespace nivalune {
namespace {

class StateCommands : public GameTest {
 protected:
  Json State() {
    std::ostringstream line;
    Game().out = &line;
    Play("state");
    return Json::Parse(line.str());
  }
};

TEST_F(StateCommands, EveryFieldOfTheRecordCanBeSetAndRead) {
  const Json before = State()["gd"];
  // The count is pinned, so a field added to or dropped from the record shows up here.
  ASSERT_EQ(before.Keys().size(), 77u);
  for (const std::string& field : before.Keys()) {
    const bool array = !before[field].Items().empty();
    const Json old = array ? before[field].Items()[1] : before[field];
    // Bool's argument is what it answers for a value that is not a boolean. Only a real flag gives
    // the same answer to both calls.
    const bool flag = old.Bool(true) == old.Bool(false);
    // The new value suits the kind of field: a date for text, the opposite for a flag, 77 for a
    // number.
    const std::string value = old.IsText() ? "2001-02-03T04:05:06"
                              : flag       ? (old.Bool() ? "false" : "true")
                                           : "77";
    Play("set " + field + (array ? "[1] " : " ") + value);

    // Arrays are unwrapped down to a plain value, by element 1 where there is one, as that is the
    // element set above.
    Json now = State()["gd"][field];
    while (!now.Items().empty()) now = now.Items().size() > 1 ? now.Items()[1] : now.Items()[0];
    EXPECT_EQ(flag ? (now.Bool() ? "true" : "false") : now.Text(), value) << field;
  }
}

TEST_F(StateCommands, SceneToSceneFieldsToo) {
  // The quote mark has to survive being escaped in the JSON and read back.
  Play("set addToBag 8 9\nset shopReferrer R\"un");
  EXPECT_EQ(State()["control"]["addToBag"].Items().at(1).Int(), 9);
  EXPECT_EQ(State()["control"]["shopReferrer"].Text(), "R\"un");
}

TEST_F(StateCommands, BadLinesFail) {
  for (const char* line : {"set nothing 1", "set nGold 1.5", "set nGold[0] 1", "set nItems 1",
                           "set nItems[16] 1", "set nItems[-1] 1", "set nItems[x] 1",
                           "set music maybe", "set lastNightTime soon", "load Nowhere"}) {
    EXPECT_THROW(Play(line), ScriptError) << line;
  }
}

}  // namespace
}  // namespace nivalune
