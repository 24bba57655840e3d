#include "engine/platform/failure.h"

#include <cstdio>

namespace nivalune {

void Warn(std::string_view line) {
  std::fprintf(stderr, "nivalune: %.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace nivalune
