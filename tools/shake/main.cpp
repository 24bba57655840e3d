// Plays rounds of random input against the real game: shake FIRST-ROUND ROUNDS [INPUTS-A-ROUND]

#include <fmt/core.h>

#include <cstdio>
#include <string>

#include "engine/platform/failure.h"
#include "shake/shaker.h"

int main(int argc, char** argv) {
  using namespace nivalune;
  if (argc != 3 && argc != 4) {
    Warn("usage: shake FIRST-ROUND ROUNDS [INPUTS-A-ROUND]");
    return 2;
  }
  const uint64_t first = std::strtoull(argv[1], nullptr, 10);
  const uint64_t end = first + std::strtoull(argv[2], nullptr, 10);
  const int inputs = argc == 4 ? std::atoi(argv[3]) : 200;

  int64_t made = 0;
  int failures = 0;
  for (uint64_t number = first; number < end; ++number) {
    const Round round(number);
    // Said first, so that a crash can be traced to its round.
    fmt::print("{}\n", round.Describe());
    std::fflush(stdout);
    try {
      made += round.Play(inputs);
    } catch (const std::exception& error) {
      Warn(fmt::format("{}: {}", round.Describe(), error.what()));
      ++failures;
    }
  }
  fmt::print("{} inputs, {} failing rounds\n", made, failures);
  return failures > 0;
}
