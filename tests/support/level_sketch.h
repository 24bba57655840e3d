#pragma once

#include <string>
#include <string_view>

namespace nivalune {

// A level's file from a few words an object, with ';' or a new line between objects:
//   "ground -6 -5 40 1; walker 3 -4 speed=2 name=Guard"
// Two numbers are a point; four are a rectangle's left, bottom, width and height.
std::string MapFromSketch(std::string_view sketch);

}  // namespace nivalune
