/*
 * Shortens input for messages and writes warnings to standard error.
 */
#include "engine/platform/failure.h"

#include <cstdio>

namespace nivalune {
namespace {

constexpr size_t kLongestQuote = 48;

// In UTF-8 each byte after a character's first has the form 10xxxxxx.
bool ContinuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::string ShortQuote(std::string_view input) {
  if (input.size() <= kLongestQuote) return std::string(input);
  // Moves back to a character's start, so that none is split.
  size_t end = kLongestQuote;
  while (end > 0 && ContinuesCharacter(input[end])) --end;
  return std::string(input.substr(0, end)) + "...";
}

void Warn(std::string_view line) {
  std::fprintf(stderr, "nivalune: %.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace nivalune
