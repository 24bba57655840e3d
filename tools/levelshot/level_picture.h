#pragma once

#include <optional>

#include "engine/graphics/bitmap.h"
#include "levelshot/survey.h"

namespace nivalune {

struct PictureRequest {
  int level = 0;
  // Only this stretch of x, and so larger.
  std::optional<float> from{};
  std::optional<float> to{};
};

// The level as it is before anything has moved, under a grid and the survey's marks.
Bitmap DrawLevel(const Options& options, const PictureRequest& request, const Survey& survey);

}  // namespace nivalune
