/*
 * Times the game's own work in each frame while a real window draws only some of them. The meter
 * sits between the game and the window's device, and whatever the device spends on drawing is
 * subtracted from its clock.
 */
#include "bench/measured_game.h"

#include "bench/gauges.h"
#include "engine/graphics/graphics.h"

namespace nivalune {

double FrameMeter::Now() const { return Milliseconds(CLOCK_THREAD_CPUTIME_ID) - rasterising_; }

void FrameMeter::BeginFrame() {
  if (frame_ > 0) {
    // Taken before the picture is presented. Frame 0 is the time before the first frame and gets
    // no entry.
    milliseconds.push_back(Now() - frameStart_);
    drawCalls.push_back(std::exchange(calls_, 0));
    Rasterise([&] { window->Present(); });
  }
  ++frame_;
  frameStart_ = Now();
  window->BeginFrame();
}

DeviceTexture FrameMeter::CreateTexture(int width, int height) {
  return device().CreateTexture(width, height);
}

void FrameMeter::ReplaceRows(DeviceTexture texture, int firstRow, Bitmap& rows) {
  device().ReplaceRows(texture, firstRow, rows);
}

void FrameMeter::Clear(Pixel color) {
  Rasterise([&] { device().Clear(color); });
}

void FrameMeter::DrawQuads(const DrawState& state, std::span<DeviceVertex> corners) {
  ++calls_;
  Rasterise([&] { device().DrawQuads(state, corners); });
}

void FrameMeter::Rasterise(const std::function<void()>& work) {
  // With 4, only frames 4, 8 and so on are drawn. Present runs before the count goes up, so it
  // shares its frame's choice.
  if (frame_ % framesToAPicture != 0) return;
  const double start = Now();
  work();
  rasterising_ += Now() - start;
}

MeasuredGame::MeasuredGame(int framesToAPicture)
    : window_("Bench", ScreenSize{}),
      play_({.dataDir = folder_.Path(), .size = ScreenSize{}, .seed = 1, .headless = false}),
      meter_(play_.game.Get<FrameMeter>()) {
  // Must precede SetDevice, since the meter reaches the real device through this window.
  meter_.window = &window_;
  meter_.framesToAPicture = framesToAPicture;
  graphics().SetDevice(&meter_);
}

// The meter goes away with the game, so graphics() must let go of it first.
MeasuredGame::~MeasuredGame() { graphics().SetDevice(nullptr); }

double MeasuredGame::Load(std::string_view scene) {
  const double start = meter_.Now();
  Run("load " + std::string(scene));
  return meter_.Now() - start;
}

}  // namespace nivalune
