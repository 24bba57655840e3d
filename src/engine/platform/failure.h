#pragma once

#include <stdexcept>
#include <string_view>

namespace nivalune {

// Something the game cannot go on from. Its text is the one line that the player is shown.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One line on standard error; the game plays on.
void Warn(std::string_view line);

}  // namespace nivalune
