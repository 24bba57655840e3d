/*
 * Runs the game in a window and turns a standard exception into a warning and exit code 1, with a
 * desktop message as well when the start is refused.
 */
#include "engine/engine.h"
#include "engine/platform/failure.h"
#include "engine/platform/main_loop.h"
#include "scenes/start_up.h"

int main(int argc, char** argv) {
  using namespace nivalune;
  try {
    CommandLine line = ParseCommandLine({argv + 1, argv + argc});
    if (!line.operands.empty())
      throw FatalError("unexpected argument " + ShortQuote(line.operands.front()));
    // Set after parsing, so it overrides whatever the command line chose.
    line.options.headless = false;
    Engine game(line.options);
    RunInWindow(game, {.title = "Nivalune", .icon = "art/icon.png"}, StartGame);
    return 0;
  } catch (const StartRefusal& refusal) {
    Warn(refusal.what());
    ShowOnDesktop("Nivalune", refusal.what());
    return 1;
  } catch (const std::exception& error) {
    Warn(error.what());
    return 1;
  }
}
