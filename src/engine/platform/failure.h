#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace nivalune {

// Something the game cannot go on from. Its text is the one line that the player is shown.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A start refused for a reason that the player can mend: a bad setting, a folder that cannot be
// used. Where there is a display, the player is shown it in a message box too.
class StartRefusal : public FatalError {
 public:
  using FatalError::FatalError;
};

// One line on standard error; the game plays on.
void Warn(std::string_view line);

// Bad input as a message quotes it: its first 50 characters or so, ending in "..." where cut.
std::string ShortQuote(std::string_view input);

}  // namespace nivalune
