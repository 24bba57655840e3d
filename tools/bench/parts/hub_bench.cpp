#include <benchmark/benchmark.h>

#include "engine/graphics/graphics.h"
#include "engine/graphics/render_device.h"
#include "engine/platform/window.h"
#include "hub/grid/gold_pools.h"
#include "playtest/playtest.h"
#include "support/temp_folder.h"

namespace nivalune {
namespace {

constexpr int kGirlInView = 8;
// No coin has fallen out of sight by then.
constexpr int kFramesAThrow = 40;

constexpr std::string_view kFullHub = R"(set reelStatus[0..98] 2
                                          set girlAccessories[1..99] 8 9 10
                                          set selectedGirlID 1
                                          load Girls
                                          wait 2)";

// The hub with all 99 girls, drawn down to the vertices.
struct FullHub {
  FullHub() {
    graphics().SetDevice(&device);
    game.Run(kFullHub);
  }

  CountingDevice device;
  TempFolder folder;
  Playtest game{{.dataDir = folder.Path(), .seed = 1}};
};

// Fills textures as a window without a graphics card does, and rasterises nothing, so that a
// load pays for every picture that it reads.
class FillingDevice : public RenderDevice {
 public:
  explicit FillingDevice(RenderDevice& real) : real_(real) {}

  bool HasOwnMemory() const override { return real_.HasOwnMemory(); }
  DeviceTexture CreateTexture(int width, int height) override {
    return real_.CreateTexture(width, height);
  }
  void ReplaceRows(DeviceTexture texture, int firstRow, Bitmap& rows) override {
    real_.ReplaceRows(texture, firstRow, rows);
  }
  void AddReducedCopies(DeviceTexture texture) override { real_.AddReducedCopies(texture); }
  void DestroyTexture(DeviceTexture texture) override { real_.DestroyTexture(texture); }
  void Clear(Pixel) override {}
  void DrawQuads(const DrawState&, std::span<DeviceVertex>) override {}

 private:
  RenderDevice& real_;
};

struct FilledFullHub {
  FilledFullHub() {
    graphics().SetDevice(&device);
    game.Run(kFullHub);
  }

  Window window{Window::Offscreen{{720, 1280}}};
  FillingDevice device{window.device()};
  TempFolder folder;
  Playtest game{{.dataDir = folder.Path(), .size = ScreenSize{720, 1280}, .seed = 1}};
};

// From the request to the end of the hub's first frame. The shop leaves the hub's pictures in
// place, so this is the rebuild of the grid alone.
void ReturnToFullHub(benchmark::State& state) {
  FullHub hub;
  for (auto _ : state) {
    state.PauseTiming();
    hub.game.Run("load Shop");
    state.ResumeTiming();
    hub.game.Run("load Girls");
  }
}
BENCHMARK(ReturnToFullHub)->Unit(benchmark::kMillisecond);

// As a player comes back from a level: by then the hub's pictures have made room for the level's.
void ReturnFromALevelToFullHub(benchmark::State& state) {
  FilledFullHub hub;
  for (auto _ : state) {
    state.PauseTiming();
    hub.game.Run("set selectedGirlID 12\nload Run\nwait 5");
    state.ResumeTiming();
    hub.game.Run("load Girls");
  }
}
BENCHMARK(ReturnFromALevelToFullHub)->Unit(benchmark::kMillisecond);

void FullHubFrameWithAllCoins(benchmark::State& state) {
  FullHub hub;
  int frame = 0;
  hub.device.drawCalls = hub.device.quads = 0;
  for (auto _ : state) {
    if (frame++ % kFramesAThrow == 0) {
      GoldCoinPool::instance->SpawnGold(kGirlInView, 10 * GoldCoinPool::kSize);
    }
    hub.game.Frame();
  }
  state.counters["drawCalls"] = {double(hub.device.drawCalls), benchmark::Counter::kAvgIterations};
  state.counters["quads"] = {double(hub.device.quads), benchmark::Counter::kAvgIterations};
}
BENCHMARK(FullHubFrameWithAllCoins)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nivalune
