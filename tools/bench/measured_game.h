#pragma once

#include <string_view>
#include <vector>

#include "engine/platform/window.h"
#include "playtest/playtest.h"
#include "support/temp_folder.h"

namespace nivalune {

// Stands between the game and its window and times each frame by this thread's processor clock.
// Textures always go through; drawing goes through only now and then, and its time is left out.
class FrameMeter : public System, public RenderDevice {
 public:
  Window* window = nullptr;
  int framesToAPicture = 1;
  // One entry for each frame that has ended.
  std::vector<double> milliseconds;
  std::vector<double> drawCalls;

  // The time that the game has spent so far, without the rasteriser's.
  double Now() const;

  void BeginFrame() override;

  bool HasOwnMemory() const override { return device().HasOwnMemory(); }
  bool ReadyToCreate(int width, int height) override {
    return device().ReadyToCreate(width, height);
  }
  DeviceTexture CreateTexture(int width, int height) override;
  void ReplaceRows(DeviceTexture texture, int firstRow, Bitmap& rows) override;
  void AddReducedCopies(DeviceTexture texture) override { device().AddReducedCopies(texture); }
  void DestroyTexture(DeviceTexture texture) override { device().DestroyTexture(texture); }
  void Clear(Pixel color) override;
  void DrawQuads(const DrawState& state, std::span<DeviceVertex> corners) override;

 private:
  RenderDevice& device() const { return window->device(); }
  void Rasterise(const std::function<void()>& work);

  int frame_ = 0;
  int calls_ = 0;
  double frameStart_ = 0;
  double rasterising_ = 0;
};

// The real game on its title, from an empty data folder, with a window and a sound device, played
// as fast as it will go.
class MeasuredGame {
 public:
  explicit MeasuredGame(int framesToAPicture);
  ~MeasuredGame();

  void Run(std::string_view script) { play_.Run(script); }
  // Milliseconds from the request to the end of the scene's first drawn frame.
  double Load(std::string_view scene);
  FrameMeter& meter() { return meter_; }

 private:
  TempFolder folder_;
  Window window_;
  Playtest play_;
  FrameMeter& meter_;
};

}  // namespace nivalune
