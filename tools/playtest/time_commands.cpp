/*
 * Lets scripts pass time and change how it runs. `wait` and `until` run frames, `repeat` runs a
 * line again and again, `fps` sets the length of later frames, and `hours` moves the wall clock
 * without running a frame.
 */
#include <fmt/core.h>

#include "playtest/commands.h"
#include "playtest/run_commands.h"

namespace nivalune {
namespace {

void WaitFor(Playtest& playtest, Arguments& arguments) { playtest.Wait(arguments.Number()); }

void WaitUntil(Playtest& playtest, Arguments& arguments) {
  const std::string scene = arguments.Word();
  // The word "key" is taken here, before any scene of that name could be.
  if (scene == "key") return WaitForKey(playtest, arguments.Number());
  const Stage& stage = playtest.game.stage;
  if (!playtest.RunUntil([&] { return stage.sceneName() == scene; }, arguments.Number())) {
    throw ScriptError(fmt::format("the scene is still \"{}\"", stage.sceneName()));
  }
  // The scene has only been built; this frame starts it.
  playtest.Frame();
}

void RepeatLine(Playtest& playtest, Arguments& arguments) {
  const double times = arguments.Number();
  const std::string line = arguments.Rest();
  // Zero or less runs nothing, and 2.5 runs the line three times.
  for (int i = 0; i < times; ++i) playtest.Run(line);
}

void SetFrameRate(Playtest& playtest, Arguments& arguments) {
  const double rate = arguments.Number();
  if (rate < 10 || rate > 1000) throw ScriptError("the frame rate must be 10 to 1000");
  // Waits convert seconds to frames with this rate: at 30, one second is 30 frames of a thirtieth
  // each.
  playtest.framesPerSecond = rate;
}

void MoveClock(Playtest& playtest, Arguments& arguments) {
  // The argument is in hours, so 1.5 moves the clock by 5400 seconds.
  playtest.game.clock.MoveWallClock(arguments.Number() * 3600);
}

}  // namespace

void AddTimeCommands(Playtest& playtest) {
  playtest.AddCommand("wait", WaitFor);
  playtest.AddCommand("until", WaitUntil);
  playtest.AddCommand("repeat", RepeatLine);
  playtest.AddCommand("fps", SetFrameRate);
  playtest.AddCommand("hours", MoveClock);
}

}  // namespace nivalune
