/*
 * Checks the words on screen. `expect` tests once, at the moment it runs, while `await` runs
 * frames until the words appear or its seconds are up. A failure of either lists the texts that
 * were shown.
 */
#include <fmt/format.h>

#include <algorithm>

#include "playtest/commands.h"
#include "playtest/screen_contents.h"

namespace nivalune {
namespace {

bool IsShown(const std::string& words) {
  // The words must lie within one text; they are not matched across two neighbours.
  return std::ranges::any_of(
      ShownTexts(), [&](const std::string& text) { return text.find(words) != text.npos; });
}

ScriptError WrongScreen() {
  return ScriptError(fmt::format("the screen reads: {}", fmt::join(ShownTexts(), " | ")));
}

void Expect(Playtest&, Arguments& arguments) {
  const std::string what = arguments.Word();
  // Any other first word is taken as a field, with the expected value in the words after it.
  if (what != "text" && what != "no-text") return ExpectField(what, arguments);
  if (IsShown(arguments.Rest()) != (what == "text")) throw WrongScreen();
}

void Await(Playtest& playtest, Arguments& arguments) {
  const double seconds = arguments.Number();
  const std::string words = arguments.Rest();
  if (!playtest.RunUntil([&] { return IsShown(words); }, seconds)) throw WrongScreen();
}

}  // namespace

void AddExpectCommands(Playtest& playtest) {
  playtest.AddCommand("expect", Expect);
  playtest.AddCommand("await", Await);
}

}  // namespace nivalune
