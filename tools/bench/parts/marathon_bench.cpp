#include <benchmark/benchmark.h>

#include <ctime>
#include <optional>

#include "engine/graphics/graphics.h"
#include "engine/graphics/render_device.h"
#include "playtest/playtest.h"
#include "server/stand_in_server.h"
#include "support/temp_folder.h"

namespace nivalune {
namespace {

using Mode = StandInServer::Mode;

// What is wrong with the server, beyond the ways in which it can answer.
enum class Trouble { kNone, kDown, kUntrusted };

// Not the wall's time: a headless game waits for the server, where a real one goes on.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec + now.tv_nsec * 1e-9;
}

// A game whose settings point at a stand-in server in the given trouble.
class Online {
 public:
  Online(Mode mode, Trouble trouble, const std::string& page, const std::string& reply) {
    server_.emplace();
    server_->SetPage(page, [reply](const ReceivedPost&) { return reply; });
    server_->SetMode(mode);
    server_->WriteSettings(folder_.Path());
    if (trouble == Trouble::kDown) server_.reset();
    if (trouble == Trouble::kUntrusted) StandInServer().WriteCertificate(folder_.Path());
    game_.emplace(Options{.dataDir = folder_.Path(), .seed = 1});
    graphics().SetDevice(&device_);
  }

  // The slowest frame from the end of `script` to half a second later, drawn down to the vertices.
  double WorstFrameAfter(const std::string& script) {
    constexpr int kFrames = 30;
    game_->Run(script);
    double worst = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      const double before = ThreadSeconds();
      game_->Frame();
      worst = std::max(worst, ThreadSeconds() - before);
    }
    return worst;
  }

 private:
  const TempFolder folder_;
  std::optional<StandInServer> server_;
  CountingDevice device_;
  std::optional<Playtest> game_;
};

void WorstHallOfFameFrame(benchmark::State& state, Mode mode, Trouble trouble) {
  std::string rows;
  for (int rank = 1; rank <= 99; ++rank) {
    rows += R"({"runtime":61000,"deaths":3,"initials":"abc","girlid":5,"cid":113}NEWROW)";
  }
  Online online(mode, trouble, "/hof.php", rows);
  online.WorstFrameAfter("set reelStatus[0..8] 2\nset bestMaraTimes[2] 61000");
  for (auto _ : state) {
    state.SetIterationTime(online.WorstFrameAfter("load MarathonMode\nclick HallOfFameTab"));
  }
}

// The title asks for the news as it opens.
void WorstTitleFrame(benchmark::State& state, Mode mode, Trouble trouble) {
  const std::string stories =
      R"({"newsid":2,"title":"t","story":"<a href=\"scene:Credits\">s</a>","newsdate":"d"})"
      R"(NEWROW{"newsid":1,"title":"t","story":"s","newsdate":"d"})";
  Online online(mode, trouble, "/news.php", stories);
  online.WorstFrameAfter("set introShown true");
  for (auto _ : state) state.SetIterationTime(online.WorstFrameAfter("load MainMenu"));
}

void Briefly(benchmark::internal::Benchmark* run) {
  run->UseManualTime()->Iterations(4)->Unit(benchmark::kMillisecond);
}

#define ONLINE_CASES(Subject)                                                              \
  BENCHMARK_CAPTURE(Subject, Normal, Mode::kNormal, Trouble::kNone)->Apply(Briefly);       \
  BENCHMARK_CAPTURE(Subject, Slow, Mode::kSlow, Trouble::kNone)->Apply(Briefly);           \
  BENCHMARK_CAPTURE(Subject, Nonsense, Mode::kNonsense, Trouble::kNone)->Apply(Briefly);   \
  BENCHMARK_CAPTURE(Subject, Oversized, Mode::kOversized, Trouble::kNone)->Apply(Briefly); \
  BENCHMARK_CAPTURE(Subject, Broken, Mode::kBroken, Trouble::kNone)->Apply(Briefly);       \
  BENCHMARK_CAPTURE(Subject, Down, Mode::kNormal, Trouble::kDown)->Apply(Briefly);         \
  BENCHMARK_CAPTURE(Subject, Untrusted, Mode::kNormal, Trouble::kUntrusted)->Apply(Briefly)

ONLINE_CASES(WorstHallOfFameFrame);
ONLINE_CASES(WorstTitleFrame);

}  // namespace
}  // namespace nivalune
