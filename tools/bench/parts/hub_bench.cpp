#include <benchmark/benchmark.h>

#include "engine/graphics/graphics.h"
#include "engine/graphics/render_device.h"
#include "hub/grid/gold_pools.h"
#include "playtest/playtest.h"
#include "support/temp_folder.h"

namespace nivalune {
namespace {

constexpr int kGirlInView = 8;
// No coin has fallen out of sight by then.
constexpr int kFramesAThrow = 40;

// The hub with all 99 girls, drawn down to the vertices.
struct FullHub {
  FullHub() {
    graphics().SetDevice(&device);
    game.Run(R"(set reelStatus[0..98] 2
                set girlAccessories[1..99] 8 9 10
                set selectedGirlID 1
                load Girls
                wait 2)");
  }

  CountingDevice device;
  TempFolder folder;
  Playtest game{{.dataDir = folder.Path(), .seed = 1}};
};

// From the request to the end of the hub's first frame.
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
