#pragma once

#include <span>
#include <vector>

#include "engine/math/rect.h"

namespace nivalune {

// A level cut into stretches that are stacked like lines of text.
struct Rows {
  std::vector<Rect> views;
  int pixelsPerUnit = 0;
};

// The cut of the stretch `from`..`to` that shows `content` largest in a square of that many pixels.
Rows WrapIntoRows(std::span<const Rect> content, float from, float to, int pixels);

}  // namespace nivalune
