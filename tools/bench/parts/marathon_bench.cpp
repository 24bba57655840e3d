#include <benchmark/benchmark.h>

#include <ctime>

#include "engine/graphics/graphics.h"
#include "engine/graphics/render_device.h"
#include "playtest/playtest.h"
#include "server/stand_in_server.h"
#include "support/temp_folder.h"

namespace nivalune {
namespace {

using Mode = StandInServer::Mode;

// Not the wall's time: a headless game waits for the server, where a real one goes on.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec + now.tv_nsec * 1e-9;
}

// The slowest frame from a press on the tab to half a second later, drawn down to the vertices.
void WorstHallOfFameFrame(benchmark::State& state, Mode mode) {
  constexpr int kFrames = 30;
  std::string rows;
  for (int rank = 1; rank <= 99; ++rank) {
    rows += R"({"runtime":61000,"deaths":3,"initials":"abc","girlid":5,"cid":113}NEWROW)";
  }
  const TempFolder folder;
  StandInServer server;
  server.SetPage("/hof.php", [rows](const ReceivedPost&) { return rows; });
  server.SetMode(mode);
  server.WriteSettings(folder.Path());
  CountingDevice device;
  Playtest game({.dataDir = folder.Path(), .seed = 1});
  graphics().SetDevice(&device);
  game.Run("set reelStatus[0..8] 2\nset bestMaraTimes[2] 61000");
  for (auto _ : state) {
    game.Run("load MarathonMode\nclick HallOfFameTab");
    double worst = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      const double before = ThreadSeconds();
      game.Frame();
      worst = std::max(worst, ThreadSeconds() - before);
    }
    state.SetIterationTime(worst);
  }
}

void Briefly(benchmark::internal::Benchmark* run) {
  run->UseManualTime()->Iterations(4)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(WorstHallOfFameFrame, FullList, Mode::kNormal)->Apply(Briefly);
BENCHMARK_CAPTURE(WorstHallOfFameFrame, Slow, Mode::kSlow)->Apply(Briefly);
BENCHMARK_CAPTURE(WorstHallOfFameFrame, Nonsense, Mode::kNonsense)->Apply(Briefly);
BENCHMARK_CAPTURE(WorstHallOfFameFrame, Oversized, Mode::kOversized)->Apply(Briefly);

}  // namespace
}  // namespace nivalune
