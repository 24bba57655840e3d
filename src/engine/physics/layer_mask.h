#pragma once

#include <cstdint>

namespace nivalune {

// One bit for each of the 32 layers.
using LayerMask = uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr LayerMask LayerBit(int layer) { return LayerMask{1} << layer; }

}  // namespace nivalune
