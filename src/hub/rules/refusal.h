#pragma once

#include <string>

namespace nivalune {

// What a slot's error bubble says, and its height in lines.
struct Refusal {
  std::string message;
  float size = 1;
};

}  // namespace nivalune
