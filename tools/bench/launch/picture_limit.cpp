// Preloaded into a program, this ends it once it has shown $PICTURE_LIMIT pictures, and prints the
// moment in milliseconds and its peak memory. So the program measured is the one that ships.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

#include "bench/gauges.h"

extern "C" void SDL_RenderPresent(void* renderer) {
  static const auto present = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, __func__));
  static int left = std::atoi(std::getenv("PICTURE_LIMIT"));
  present(renderer);
  if (--left > 0) return;
  std::printf("%f %f\n", nivalune::Milliseconds(CLOCK_MONOTONIC), nivalune::Megabytes("VmHWM"));
  std::fflush(stdout);
  std::_Exit(0);
}
