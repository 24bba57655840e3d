#pragma once

#include <optional>
#include <string_view>

namespace nivalune {

// Everything that is either down or up: keys, mouse buttons and gamepad buttons.
enum class Key {
  kSpace,
  kReturn,
  kEscape,
  kRightArrow,
  kDownArrow,
  kA,
  kS,
  kX,
  kZ,
  kMouse0,  // left
  kMouse1,  // right
  kMouse2,  // middle
  kXboxA,
  kXboxB,
  kXboxX,
  kXboxY,
  kCount
};

// "Space", "Right", "Z", "Mouse0", "XboxA" and so on, in any case.
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace nivalune
