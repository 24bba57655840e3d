/*
 * Runs one script, from a file or, for the path "-", from standard input. The exit code is 0 when
 * the script runs to its end, and 1 after a warning when an exception stops it.
 */
#include <fstream>
#include <iostream>

#include "engine/platform/failure.h"
#include "playtest/playtest.h"

int main(int argc, char** argv) {
  using namespace nivalune;
  try {
    const CommandLine line = ParseCommandLine({argv + 1, argv + argc});
    if (line.operands.size() != 1) throw FatalError("usage: playtest [options] SCRIPT");
    const std::string& path = line.operands.front();
    std::ifstream file;
    if (path != "-") {
      file.open(path);
      if (!file) throw FatalError("cannot read " + path);
    }
    Playtest(line.options).Run(path == "-" ? std::cin : file);
    return 0;
  } catch (const std::exception& error) {
    Warn(error.what());
    return 1;
  }
}
