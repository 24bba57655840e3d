#pragma once

#include <cstddef>
#include <string_view>

namespace nivalune {

// Reads the character at `offset` and steps past it. A malformed byte reads as U+FFFD.
char32_t NextCharacter(std::string_view text, size_t& offset);

int CountCharacters(std::string_view text);

// The first `count` characters, never cutting one in half.
std::string_view FirstCharacters(std::string_view text, int count);

}  // namespace nivalune
