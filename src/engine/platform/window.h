#pragma once

#include <memory>
#include <optional>

#include "engine/math/vec2.h"
#include "engine/platform/options.h"
#include "engine/platform/sdl_device.h"

struct SDL_Window;

namespace nivalune {

// The largest rectangle of that shape that fits in the middle of an output.
PixelRect FitPicture(ScreenSize output, ScreenSize shape);

// Where the game is drawn: a window with the picture in its middle, or one that nobody sees.
// The constructors throw FatalError when there is nothing to draw on.
class Window {
 public:
  struct Offscreen {
    ScreenSize size;
  };

  // Without a size it fills the desktop and the picture is 9:16.
  Window(const char* title, std::optional<ScreenSize> size);
  explicit Window(Offscreen offscreen);

  SdlDevice& device() { return *device_; }
  // In the output's true pixels, of which a dense display has several to a window point.
  const PixelRect& picture() const { return picture_; }
  // From fractions of the window, from its top left, to the engine's screen pixels.
  Vec2 FractionToScreen(Vec2 fraction) const;
  Vec2 PointToScreen(int x, int y) const;

  // Follows a change of size and blackens the output.
  void BeginFrame();
  void Present();

  bool fullScreen() const;
  void ToggleFullScreen();
  void SetIcon(Bitmap picture);
  // Zero when the display does not say.
  int RefreshRate() const;

 private:
  // Keeps SDL's video running while a window exists.
  struct Video {
    explicit Video(bool offscreen);
    ~Video();
  };

  void Open(const char* title, ScreenSize size, unsigned windowFlags, unsigned rendererFlags);

  Video video_;
  ScreenSize shape_;
  ScreenSize output_;
  PixelRect picture_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, nullptr};
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_{nullptr, nullptr};
  std::optional<SdlDevice> device_;
};

}  // namespace nivalune
