#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "core/navigation/change_scene.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/render_device.h"
#include "playtest/playtest.h"
#include "runner/lead_runner.h"
#include "scenes/run/level_loader.h"
#include "support/level_sketch.h"
#include "support/temp_folder.h"

namespace nivalune {
namespace {

// Larger than any real level: 300 rectangles, 150 pieces of decoration and 100 items.
std::string LongLevel() {
  std::string file = "<map><objectgroup>";
  const auto add = [&](const std::string& type, int x, int y, const std::string& rest) {
    file += "<object type=\"" + type + "\" x=\"" + std::to_string(x) + "\" y=\"" +
            std::to_string(y) + "\" " + rest + "</object>";
  };
  for (int i = 0; i < 300; ++i) {
    const int x = i * 125;
    const int y = 400 - i * 7 % 9 * 50;
    add(i % 10 ? "ground" : "wall", x, y, R"(width="200" height="100">)");
    if (i % 3 == 0) add("coin", x, y - 100, ">");
    if (i % 2 == 0) {
      add("decor", x, y, R"(><properties><property name="kind" value="tree"/></properties>)");
    }
  }
  return file + "</objectgroup></map>";
}

// Tears a level down, reads and builds it again, and steps and dresses it for its first picture.
void LevelRebuild(benchmark::State& state) {
  CountingDevice device;
  Engine game({});
  graphics().SetDevice(&device);
  const std::string file = LongLevel();
  game.stage.AddScene("Level", [&](Object& scene) {
    scene.AddChild("Camera").Add<Camera>();
    BuildLevel(scene, LevelMap::Parse(2, file));
  });
  const auto rebuild = [&] {
    game.stage.LoadScene("Level");
    for (int frame = 0; frame < 2; ++frame) game.Frame(kPhysicsStep);
  };
  rebuild();
  for (auto _ : state) rebuild();
}
BENCHMARK(LevelRebuild)->Unit(benchmark::kMillisecond);

// The whole Run scene on that level, from the press of Retry to its first picture.
void RetryReload(benchmark::State& state) {
  CountingDevice device;
  const TempFolder data;
  data.Write("level.tmx", LongLevel());
  Options options;
  options.dataDir = data.Path();
  Playtest play(options);
  graphics().SetDevice(&device);
  ReplaceLevelFile(2, data.Path() / "level.tmx");
  play.Run("set selectedGirlID 2\nload Run");
  for (auto _ : state) {
    ChangeScene::RetryLevelButtonPressed();
    for (int frame = 0; frame < 2; ++frame) play.Frame();
  }
}
BENCHMARK(RetryReload)->Unit(benchmark::kMillisecond);

// The whole game in a crowded level, undrawn, at 60 frames a second, with her running to and fro
// beneath it all.
void LevelSimulation(benchmark::State& state) {
  std::string sketch = "ground -10 -5 150 1; wall -7 -4 1 1; wall 30 -4 1 1;";
  for (int i = 0; i < 300; ++i) {
    const float x = i * 0.45f;
    sketch += fmt::format("ground {} {} 1 0.5;", x, 3 + i * 7 % 4 * 2);
    if (i % 4 == 0) sketch += fmt::format("coin {} 0;", x);
    if (i % 30 == 0) {
      sketch +=
          fmt::format("walker {} -4 range=2; bird {} 1.5 range=2; platform {} -2 2 0.5 rangeX=1;",
                      35 + x / 2, x, x);
    }
  }
  const TempFolder data;
  data.Write("level.tmx", MapFromSketch(sketch));
  Playtest play({.dataDir = data.Path(), .seed = 1});
  ReplaceLevelFile(2, data.Path() / "level.tmx");
  play.Run("set selectedGirlID 2\nload Run\nwait 6");
  for (auto _ : state) play.Wait(1);
  if (LeadRunner::present->dead) state.SkipWithError("she died");
  state.counters["timesRealTime"] = {static_cast<double>(state.iterations()),
                                     benchmark::Counter::kIsRate};
}
BENCHMARK(LevelSimulation)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nivalune
