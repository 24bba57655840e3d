#pragma once

// The pieces that every screen is built from; docs/widgets.md shows how.

#include "scenes/kit/basics.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/lists.h"
#include "scenes/kit/motion.h"
