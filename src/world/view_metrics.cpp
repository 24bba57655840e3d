/*
 * Scales the view's half height on taller screens; a ratio of 2 gives 5.63.
 */
#include "world/view_metrics.h"

#include "engine/math/scalar.h"

namespace nivalune {

float ViewSizeFor(float ratio) {
  constexpr float kTallRatio = 1.8f;
  constexpr float kUsualRatio = 1.7777f;
  return ratio > kTallRatio ? RoundToHundredths(ratio / kUsualRatio * kViewSize) : kViewSize;
}

}  // namespace nivalune
