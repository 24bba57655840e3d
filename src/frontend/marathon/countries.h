#pragma once

#include <span>

#include "engine/graphics/sprite.h"

namespace nivalune {

struct Country {
  const char* alpha2;
  const char* name;
};

// Saves and the web server keep an index into this list, so its order must never change.
std::span<const Country> Countries();
// No picture for an index outside the list.
Sprite FlagOf(int countryIndex);

}  // namespace nivalune
