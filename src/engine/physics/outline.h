#pragma once

#include <span>
#include <vector>

#include "engine/math/rect.h"

namespace nivalune {

// A closed line of corners with the solid on its left: anticlockwise around land, clockwise
// around a cave.
using Outline = std::vector<Vec2>;

// The outlines of the rectangles' union. Coordinates are rounded to hundredths, so rectangles
// that were meant to meet do.
std::vector<Outline> MergeRects(std::span<const Rect> rects);

}  // namespace nivalune
