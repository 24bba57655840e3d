/*
 * Looks a key up by name in a short table, from first to last, where several names may lead to the
 * same key.
 */
#include "engine/input/key.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace nivalune {
namespace {

// Names must be in lower case here, since only the name asked for is lowered before comparing.
constexpr std::pair<std::string_view, Key> kNames[] = {
    {"space", Key::kSpace},
    {"return", Key::kReturn},
    {"enter", Key::kReturn},
    {"escape", Key::kEscape},
    {"right", Key::kRightArrow},
    {"rightarrow", Key::kRightArrow},
    {"down", Key::kDownArrow},
    {"downarrow", Key::kDownArrow},
    {"a", Key::kA},
    {"s", Key::kS},
    {"x", Key::kX},
    {"z", Key::kZ},
    {"mouse0", Key::kMouse0},
    {"mouse1", Key::kMouse1},
    {"mouse2", Key::kMouse2},
    {"xboxa", Key::kXboxA},
    {"xboxb", Key::kXboxB},
    {"xboxx", Key::kXboxX},
    {"xboxy", Key::kXboxY},
};

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
  // Takes an unsigned char because std::tolower is undefined for negative values other than EOF.
  const auto lower = [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); };
  for (const auto& [known, key] : kNames) {
    if (std::ranges::equal(name, known, {}, lower)) return key;
  }
  return std::nullopt;
}

}  // namespace nivalune
