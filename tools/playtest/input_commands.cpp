/*
 * Turns the `key`, `tap`, `drag` and `wheel` lines into input, and runs the frames in which the
 * game sees it. Points are converted to the engine's coordinates as they are read.
 */
#include "engine/math/scalar.h"
#include "playtest/commands.h"

namespace nivalune {
namespace {

// Scripts count pixels from the top left, as a screenshot does.
Vec2 ReadPoint(const Playtest& playtest, Arguments& arguments) {
  // Each read uses up a word, so x has to be read before y.
  const double x = arguments.Number();
  const double y = arguments.Number();
  // On a screen 600 high, a script's y of 100 becomes 500.
  return {static_cast<float>(x), static_cast<float>(playtest.game.screen.height - y)};
}

void PressKey(Playtest& playtest, Arguments& arguments) { playtest.Press(arguments.KeyName()); }

void Tap(Playtest& playtest, Arguments& arguments) { playtest.Tap(ReadPoint(playtest, arguments)); }

void Drag(Playtest& playtest, Arguments& arguments) {
  const Vec2 from = ReadPoint(playtest, arguments);
  const Vec2 to = ReadPoint(playtest, arguments);
  // Half a second at 60 frames a second gives 30 steps. At least one is kept, or a drag of no
  // length in time would divide by zero below.
  const int frames = std::max(1, static_cast<int>(arguments.Number() * playtest.framesPerSecond));
  // Runs one frame more than there are steps, so that the first lies exactly on the start and the
  // last exactly on the end.
  for (int i = 0; i <= frames; ++i) {
    playtest.PushPointer(i == 0 ? TouchPhase::kBegan : TouchPhase::kMoved,
                         Lerp(from, to, static_cast<float>(i) / frames));
    playtest.Frame();
  }
  // The release has a frame of its own, after the pointer has arrived.
  playtest.PushPointer(TouchPhase::kEnded, to);
  playtest.Frame();
}

void Wheel(Playtest& playtest, Arguments& arguments) {
  playtest.game.input.PushMouseMove(ReadPoint(playtest, arguments));
  playtest.game.input.PushWheel(static_cast<float>(arguments.Number()));
  playtest.Frame();
}

}  // namespace

void AddInputCommands(Playtest& playtest) {
  playtest.AddCommand("key", PressKey);
  playtest.AddCommand("tap", Tap);
  playtest.AddCommand("drag", Drag);
  playtest.AddCommand("wheel", Wheel);
}

}  // namespace nivalune
