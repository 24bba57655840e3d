/*
 * Owns the SDL video system, a window and its renderer, and keeps a picture of fixed shape centred
 * in whatever size the window has. Both constructors start video, settle the shape and finish in
 * Open. BeginFrame measures the output again and fits the picture, and the conversions from window
 * points to picture coordinates use those results. SDL failures while opening end in FatalError.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/platform/failure.h"

namespace nivalune {
namespace {

constexpr ScreenSize kPortrait{9, 16};
// Of the desktop's height, on leaving full screen.
constexpr float kWindowedShare = 0.85f;

[[noreturn]] void Fail(const std::string& what) { throw FatalError(what + ": " + SDL_GetError()); }

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
void ChooseVisibleDriver() {
  if (IsSet("SDL_VIDEODRIVER")) return;
  const bool x11 = IsSet("DISPLAY");
  const bool wayland = IsSet("WAYLAND_DISPLAY");
  if (!x11 && !wayland) throw FatalError("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
  // With both present, X11 is tried first and Wayland second.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, !wayland ? "x11" : !x11 ? "wayland" : "x11,wayland");
}

}  // namespace

// Finds the largest centred picture of that shape. An output of 1920x1080 with shape 9x16 gives
// 607x1080 at x 656; one of 720x1600 is too narrow, so width stops at 720 and the height becomes
// 1280 at y 160. Output sides must be at least 1, or the clamps have no valid range.
PixelRect FitPicture(ScreenSize output, ScreenSize shape) {
  const int width = std::clamp(output.height * shape.width / shape.height, 1, output.width);
  const int height = width < output.width
                         ? output.height
                         : std::clamp(width * shape.height / shape.width, 1, output.height);
  return {(output.width - width) / 2, (output.height - height) / 2, width, height};
}

Window::Video::Video(bool offscreen) {
  if (offscreen) {
    // Override priority is needed to win over an SDL_VIDEODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Keeps SDL from turning an interrupt into a quit event, so Ctrl+C still ends the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else {
    ChooseVisibleDriver();
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display");
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const char* title, std::optional<ScreenSize> size)
    : video_(false), shape_(size.value_or(kPortrait)) {
  unsigned flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (!size) {
    SDL_Rect desktop;
    if (SDL_GetDisplayBounds(0, &desktop) != 0) Fail("no display");
    // shape_ was settled before this, so a full-screen picture stays 9x16 whatever the desktop's
    // shape.
    size = {desktop.w, desktop.h};
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  }
  Open(title, *size, flags, SDL_RENDERER_PRESENTVSYNC);
}

Window::Window(Offscreen offscreen) : video_(true), shape_(offscreen.size) {
  Open("", offscreen.size, SDL_WINDOW_HIDDEN, 0);
}

void Window::Open(const char* title, ScreenSize size, unsigned windowFlags,
                  unsigned rendererFlags) {
  window_ = {SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                              size.height, windowFlags),
             SDL_DestroyWindow};
  if (!window_) Fail("cannot open a window");
  renderer_ = {SDL_CreateRenderer(window_.get(), -1, rendererFlags), SDL_DestroyRenderer};
  if (!renderer_) Fail("cannot draw in the window");
  device_.emplace(renderer_.get());
  // Gives output_ and picture_ real values before anyone converts a point.
  BeginFrame();
}

// Fractions run down from the output's top left, results up from the picture's bottom left. In the
// 1920x1080 case, (0.5, 0.25) becomes (304, 810). Points beside the picture fall outside its
// range.
Vec2 Window::FractionToScreen(Vec2 fraction) const {
  return {fraction.x * output_.width - picture_.x,
          picture_.y + picture_.height - fraction.y * output_.height};
}

// The window's size is in points, which can be larger than pixels on a dense display, so positions
// pass through fractions. The half aims at the middle of a point.
Vec2 Window::PointToScreen(int x, int y) const {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return FractionToScreen({(x + 0.5f) / width, (y + 0.5f) / height});
}

void Window::BeginFrame() {
  SDL_GetRendererOutputSize(renderer_.get(), &output_.width, &output_.height);
  output_ = {std::max(output_.width, 1), std::max(output_.height, 1)};
  picture_ = FitPicture(output_, shape_);
  device_->BeginFrame(picture_);
}

void Window::Present() { SDL_RenderPresent(renderer_.get()); }

bool Window::fullScreen() const {
  return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
}

void Window::ToggleFullScreen() {
  SDL_Window* window = window_.get();
  if (!fullScreen()) {
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  ScreenSize desktop;
  // Measured while the window still covers the desktop. From 1920x1080 the fitted 607x1080 shrinks
  // to 515x918.
  SDL_GetWindowSize(window, &desktop.width, &desktop.height);
  const PixelRect fitted = FitPicture(desktop, shape_);
  const int centred = SDL_WINDOWPOS_CENTERED_DISPLAY(SDL_GetWindowDisplayIndex(window));
  SDL_SetWindowFullscreen(window, 0);
  SDL_SetWindowSize(window, fitted.width * kWindowedShare, fitted.height * kWindowedShare);
  // Comes after the new size, which centring depends on.
  SDL_SetWindowPosition(window, centred, centred);
}

void Window::SetIcon(Bitmap picture) {
  // The surface borrows the bitmap's pixels, so `picture` must outlive it.
  SDL_Surface* icon =
      SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 32,
                                         picture.width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window_.get(), icon);
  SDL_FreeSurface(icon);
}

// Zero means the rate is unknown.
int Window::RefreshRate() const {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window_.get());
  return SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
}

}  // namespace nivalune
