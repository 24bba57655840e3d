#pragma once

#include "engine/scene/object.h"

namespace nivalune {

// The runners' objects, all hidden. Show Ichika before Zorine2.
struct RunnerObjects {
  Object& zorine;
  Object& ichika;
  Object& zorine2;
};

// Adds the three, held at the usual start, with their angels and their puffs of smoke.
RunnerObjects BuildRunners(Object& parent);

}  // namespace nivalune
