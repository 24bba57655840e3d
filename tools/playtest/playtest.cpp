/*
 * Runs a script against the engine line by line. RunLine looks up the first word in the command
 * table and hands the rest to the command as Arguments, whose reads use up the text from the left.
 * Commands move the game on through Frame, often by way of RunUntil, Press or Tap. Input is pushed
 * first and the frame that is to see it run afterwards.
 */
#include "playtest/playtest.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <iostream>
#include <sstream>

#include "playtest/commands.h"
#include "scenes/start_up.h"

namespace nivalune {
namespace {

constexpr std::string_view kBlanks = " \t\r";

}  // namespace

// Also drops leading blanks, so the other reads can rely on starting at a word. When only blanks
// are left the search gives npos, and the minimum then drops them all.
bool Arguments::AtEnd() {
  text_.remove_prefix(std::min(text_.find_first_not_of(kBlanks), text_.size()));
  return text_.empty();
}

std::string Arguments::Word() {
  if (AtEnd()) throw ScriptError("an argument is missing");
  const std::string word(text_.substr(0, text_.find_first_of(kBlanks)));
  text_.remove_prefix(word.size());
  return word;
}

std::string Arguments::Rest() {
  if (AtEnd()) throw ScriptError("an argument is missing");
  // Empties the text, so RunLine finds nothing left over. AtEnd has shown that some character is
  // not a blank, so the search from the back finds one.
  const std::string_view rest = std::exchange(text_, {});
  return std::string(rest.substr(0, rest.find_last_not_of(kBlanks) + 1));
}

double Arguments::Number() {
  const std::string word = Word();
  double number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // Parsing stops at the first character it cannot use, so "12px" ends at the p and is refused;
  // only a word used up entirely ends at the string's terminator. The words "inf" and "nan" do
  // parse, and the last test turns them away.
  if (error != std::errc{} || *end != '\0' || !std::isfinite(number)) {
    throw ScriptError(fmt::format("\"{}\" is not a number", word));
  }
  return number;
}

Key Arguments::KeyName() {
  const std::string word = Word();
  if (const std::optional<Key> key = KeyNamed(word)) return *key;
  throw ScriptError(fmt::format("there is no key \"{}\"", word));
}

Playtest::Playtest(const Options& options) : game(options), out(&std::cout) {
  // Comes before the first frame, so the physics hook set by AddRunCommands is already in place
  // for it.
  AddCommands(*this);
  StartGame();
  // One frame loads the first scene, the next starts it.
  Frame();
  Frame();
}

void Playtest::AddCommand(std::string name, Command command) {
  // Adding a name again replaces the earlier command.
  commands_[std::move(name)] = std::move(command);
}

void Playtest::Run(std::string_view script) {
  std::istringstream lines{std::string(script)};
  Run(lines);
}

void Playtest::Run(std::istream& script) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      RunLine(line);
    } catch (const std::exception& error) {
      throw ScriptError(fmt::format("line {} ({}): {}", number, line, error.what()));
    }
  }
}

void Playtest::RunLine(std::string_view line) {
  Arguments arguments(line);
  if (arguments.AtEnd()) return;
  const std::string name = arguments.Word();
  if (name.starts_with('#')) return;
  const auto command = commands_.find(name);
  if (command == commands_.end()) throw ScriptError("unknown command");
  command->second(*this, arguments);
  // Tested after the command has run, so its effect has already taken place when this throws.
  if (!arguments.AtEnd()) throw ScriptError("too many arguments");
}

void Playtest::Frame() { game.Frame(1 / framesPerSecond); }

void Playtest::Wait(double realSeconds) {
  RunUntil([] { return false; }, realSeconds);
}

bool Playtest::RunUntil(const std::function<bool()>& condition, double realSeconds) {
  // The condition is tested before each frame and once more after the last. With 0 seconds it is
  // tested once and no frame runs; with 0.5 at 60 frames a second, up to 30 run.
  for (int64_t left = std::llround(realSeconds * framesPerSecond); !condition(); --left) {
    if (left <= 0) return false;
    Frame();
  }
  return true;
}

void Playtest::Press(Key key) {
  for (const bool down : {true, false}) {
    game.input.PushKey(key, down);
    Frame();
  }
}

void Playtest::Tap(Vec2 point) {
  for (const TouchPhase phase : {TouchPhase::kBegan, TouchPhase::kEnded}) {
    PushPointer(phase, point);
    Frame();
  }
}

void Playtest::PushPointer(TouchPhase phase, Vec2 point) {
  if (IsPhone(game.options.platform)) return game.input.PushTouch(0, phase, point);
  game.input.PushMouseMove(point);
  // A move reports the button as down as well, so a drag stays held until its end.
  game.input.PushKey(Key::kMouse0, phase != TouchPhase::kEnded);
}

}  // namespace nivalune
