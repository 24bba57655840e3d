#include "engine/platform/main_loop.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/engine.h"
#include "engine/graphics/graphics.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/services.h"
#include "engine/platform/window.h"

namespace nivalune {
namespace {

using Time = std::chrono::steady_clock;
using Span = std::chrono::duration<double>;

constexpr int kPhoneFrameRate = 30;
constexpr int kUsualRefreshRate = 60;

// Holds the loop to a frame rate and says how long each frame was.
class Pacer {
 public:
  double NextFrame(int targetRate, int refreshRate) {
    const int displayRate = refreshRate > 0 ? refreshRate : kUsualRefreshRate;
    const bool belowDisplay = targetRate > 0 && targetRate < displayRate - 1;
    // At the display's rate vsync sets the pace, and this limit only matters where that fails.
    const int limit = belowDisplay ? targetRate : displayRate + (refreshRate > 0);
    due_ =
        std::max(Time::now(), due_ + std::chrono::duration_cast<Time::duration>(Span(1. / limit)));
    std::this_thread::sleep_until(due_);

    // Frames reach the screen more evenly than we can time them, so small jitter is carried over.
    const Time::time_point now = Time::now();
    owed_ += Span(now - std::exchange(last_, now)).count();
    const double period = 1. / (belowDisplay ? targetRate : displayRate);
    const double length = std::abs(owed_ - period) < period / 4 ? period : std::max(owed_, 0.);
    owed_ -= length;
    return length;
  }

 private:
  Time::time_point last_ = Time::now();
  Time::time_point due_ = last_;
  double owed_ = 0;
};

class MainLoop {
 public:
  MainLoop(Engine& game, const AppLook& look)
      : game_(game),
        services_(GetServices()),
        window_(look.title, game.options.size),
        events_(window_, game.input, IsPhone(game.options.platform)) {
    window_.SetIcon(Bitmap::Load(game.options.assetsDir + "/" + look.icon));
    events_.Pump();
    BeginPicture();
    graphics().SetDevice(&window_.device());
  }
  ~MainLoop() { graphics().SetDevice(nullptr); }

  void Run() {
    // The first scene is loaded in this frame; as on a phone, it then hears that the app is on.
    game_.Frame(0);
    ReportPaused(false);
    while (!game_.quitting() && !events_.quitAsked()) {
      const double seconds = paused_ ? 0 : pacer_.NextFrame(TargetRate(), window_.RefreshRate());
      events_.Pump();
      if (events_.paused() != paused_) ReportPaused(events_.paused());
      if (!paused_) PlayFrame(seconds);
    }
  }

 private:
  int TargetRate() const {
    const int wished = services_.device.targetFrameRate;
    return wished <= 0 && IsPhone(game_.options.platform) ? kPhoneFrameRate : wished;
  }

  void BeginPicture() {
    window_.BeginFrame();
    game_.screen = {window_.picture().width, window_.picture().height};
  }

  void PlayFrame(double seconds) {
    BeginPicture();
    game_.Frame(seconds);
    window_.Present();
    services_.device.keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }

  void ReportPaused(bool paused) {
    paused_ = paused;
    services_.audio.SetPaused(paused);
    game_.stage.TellAll([paused](Behaviour& behaviour) { behaviour.OnAppPaused(paused); });
    pacer_ = {};
  }

  Engine& game_;
  Services& services_;
  Window window_;
  EventPump events_;
  Pacer pacer_;
  bool paused_ = false;
};

// A message box is as wide as its longest line, which may be wider than the screen.
std::string Wrapped(const std::string& line) {
  constexpr size_t kWidest = 64;
  std::string wrapped = line;
  size_t lineStart = 0;
  size_t lastBlank = std::string::npos;
  for (size_t i = 0; i < wrapped.size(); ++i) {
    if (wrapped[i] == ' ') lastBlank = i;
    if (i - lineStart < kWidest || lastBlank == std::string::npos || lastBlank < lineStart)
      continue;
    wrapped[lastBlank] = '\n';
    lineStart = lastBlank + 1;
  }
  return wrapped;
}

}  // namespace

void ShowOnDesktop(const char* title, const std::string& line) {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((!display || !*display) && (!wayland || !*wayland)) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, Wrapped(line).c_str(), nullptr);
}

void RunInWindow(Engine& game, const AppLook& look, void (*start)()) {
  MainLoop loop(game, look);
  start();
  loop.Run();
}

}  // namespace nivalune
