/*
 * Prints the game's state as a single JSON object on one line: the scene, the record, the
 * controller's fields, the texts and the buttons. A Members object visits each group of fields and
 * keeps every one as a finished name and value, which its ToJson then joins.
 */
#include <fmt/format.h>

#include <ostream>

#include "playtest/commands.h"
#include "playtest/game_fields.h"
#include "playtest/screen_contents.h"
#include "playtest/to_json.h"

namespace nivalune {
namespace {

using nivalune::ToJson;

// Gathers the members of a JSON object.
struct Members {
  std::vector<std::string> written;

  void operator()(std::string_view name, const auto& field) {
    // The name is written without escaping, so it must hold no quotes or backslashes.
    written.push_back(fmt::format("\"{}\":{}", name, ToJson(field)));
  }
};

std::string ToJson(const Members& members) {
  // Doubled braces print as one, so the middle pair is the placeholder.
  return fmt::format("{{{}}}", fmt::join(members.written, ","));
}

void PrintState(Playtest& playtest, Arguments&) {
  Members record;
  ForEachField(Gd(), record);
  Members control;
  ForEachControlField(Gc(), control);
  *playtest.out << fmt::format(R"({{"scene":{},"gd":{},"control":{},"texts":{},"buttons":{}}})",
                               ToJson(playtest.game.stage.sceneName()), ToJson(record),
                               ToJson(control), ToJson(ShownTexts()), ToJson(PressableNames()))
                << std::endl;
}

}  // namespace

void AddStateCommand(Playtest& playtest) { playtest.AddCommand("state", PrintState); }

}  // namespace nivalune
