/*
 * Measures the processor time of one engine frame on a synthetic scene of spinning sprites and
 * falling particles. The scene is built first, then a counting device takes the place of a real
 * one, so draw calls and quads are counted. One frame runs before the timed loop to keep
 * first-time work out of the result.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/render_device.h"
#include "engine/graphics/sprite_renderer.h"

namespace nivalune {
namespace {

constexpr int kSprites = 500;
constexpr int kParticles = 400;
constexpr double kFrameSeconds = 1. / 60;

// At 60 frames a second this is 1.5 degrees a frame, so no sprite can keep its corners from the
// frame before.
class Spinner : public Behaviour {
 public:
  void OnFrame() override { object().rotation += 90 * engine().clock.delta(); }
};

// Turning pictures all over the view, each family at an order of its own, as in a level.
void AddSprites(Object& scene) {
  constexpr const char* kFolders[] = {"Prop", "Enemy", "Zorine", "Ichika", "Ui"};
  Random& random = engine().random;
  for (int i = 0; i < kSprites; ++i) {
    // Families take turns, so each gets 100 of the 500 sprites.
    const int family = i % std::size(kFolders);
    const std::vector<Sprite> pictures = SpritesIn(kFolders[family]);
    Object& object = scene.AddChild("Sprite", {random.Float(-2.5, 2.5), random.Float(-4.5, 4.5)});
    object.Add<SpriteRenderer>(random.Pick(pictures), family);
    object.Add<Spinner>();
  }
}

void AddParticles(Object& scene) {
  // The rate of 800 a second is twice the cap, which keeps the emitter topped up, and prewarming
  // fills it before the first frame.
  const ParticleStyle sparks{.sprites = SpriteFrames("Prop/coin"),
                             .rate = 2 * kParticles,
                             .maxParticles = kParticles,
                             .prewarm = true,
                             .area = {3, 6},
                             .direction = {0, 360},
                             .speed = {0.2, 1},
                             .gravity = {0, -1},
                             .spin = {-180, 180},
                             .colorOverLife = {kWhite, kWhite.WithAlpha(0.2)},
                             .scaleOverLife = {1, 0.5}};
  scene.AddChild("Sparks").Add<ParticleEmitter>(sparks, 10);
}

// The engine's whole frame, down to the vertices that it hands to the rasteriser.
void BusyFrame(benchmark::State& state) {
  // Declared before the engine so that it is destroyed after it.
  CountingDevice device;
  Engine game({.seed = 1});
  Object& scene = game.stage.scene();
  scene.AddChild("Camera").Add<Camera>().clearColor = kBlack;
  AddSprites(scene);
  AddParticles(scene);
  graphics().SetDevice(&device);
  game.Frame(kFrameSeconds);

  device.drawCalls = device.quads = 0;
  for (auto _ : state) game.Frame(kFrameSeconds);
  // The totals cover the whole loop; kAvgIterations divides them by its rounds, which gives
  // figures for one frame.
  state.counters["drawCalls"] = {double(device.drawCalls), benchmark::Counter::kAvgIterations};
  state.counters["quads"] = {double(device.quads), benchmark::Counter::kAvgIterations};
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nivalune
