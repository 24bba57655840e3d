#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/engine.h"

namespace nivalune {

// A script line that is malformed, or that asked for something that did not happen.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The words after a command's name. Each read throws ScriptError when its word is missing or bad.
class Arguments {
 public:
  explicit Arguments(std::string_view text) : text_(text) {}

  std::string Word();
  // All that is left, for names with blanks in them.
  std::string Rest();
  double Number();
  Key KeyName();
  bool AtEnd();

 private:
  std::string_view text_;
};

// The real game from its real start-up, headless, driven by script lines or by calls.
class Playtest {
 public:
  using Command = std::function<void(Playtest&, Arguments&)>;

  // Returns once the first scene has had its first frame.
  explicit Playtest(const Options& options);

  Engine game;
  double framesPerSecond = 60;
  // Where `state` prints.
  std::ostream* out;

  void AddCommand(std::string name, Command command);
  // One command a line; # starts a comment line. A ScriptError names the line and the reason.
  void Run(std::string_view script);
  void Run(std::istream& script);

  void Frame();
  void Wait(double realSeconds);
  // Runs until the condition holds; false if it still does not after that many real seconds.
  bool RunUntil(const std::function<bool()>& condition, double realSeconds);

  // Each takes one frame down and one up. Points are the engine's: pixels from the bottom left.
  void Press(Key key);
  void Tap(Vec2 point);
  // The mouse's first button, or a finger on a phone. Takes effect in the next frame.
  void PushPointer(TouchPhase phase, Vec2 point);

 private:
  void RunLine(std::string_view line);

  std::map<std::string, Command> commands_;
};

}  // namespace nivalune
