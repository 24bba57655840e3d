#include "engine/platform/device.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>

#include "engine/platform/failure.h"

namespace nivalune {
namespace {

constexpr float kVibrationStrength = 1;
constexpr Uint32 kVibrationMilliseconds = 300;

// Links also arrive in the news feed, and the desktop would as readily open a local program.
bool IsWebAddress(const std::string& url) {
  return (url.starts_with("https://") || url.starts_with("http://")) &&
         std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
}

}  // namespace

void Device::OpenLink(const std::string& url) {
  if (!IsWebAddress(url)) return;
  openedLinks_.push_back(url);
  if (!headless_ && SDL_OpenURL(url.c_str()) != 0) {
    Warn(fmt::format("cannot open {}: {}", url, SDL_GetError()));
  }
}

void Device::Vibrate() {
  ++vibrations_;
  if (headless_) return;
  if (!SDL_WasInit(SDL_INIT_HAPTIC) && SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
  // Left open: SDL hands back the same device each time, and closing it would cut the buzz short.
  SDL_Haptic* motor = SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
  if (motor && SDL_HapticRumbleInit(motor) == 0) {
    SDL_HapticRumblePlay(motor, kVibrationStrength, kVibrationMilliseconds);
  }
}

}  // namespace nivalune
