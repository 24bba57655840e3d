/*
 * Measures the processor time of one engine frame with sprites, particles and text together.
 * Sprites come from a fixed number of atlas pages, so that repacking the art does not change the
 * draw calls they cause. The scene is built before the counting device is set, and one untimed
 * frame precedes the loop.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>

#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/render_device.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace nivalune {
namespace {

constexpr int kSprites = 500;
// Each page costs a draw call, so the count is fixed here and not by how the art is packed.
constexpr int kPages = 13;
constexpr int kParticles = 400;
constexpr int kGlyphs = 200;
constexpr double kFrameSeconds = 1. / 60;

class Spinner : public Behaviour {
 public:
  void OnFrame() override { object().rotation += 90 * engine().clock.delta(); }
};

// Turning pictures all over the view, from several atlas pages that each have their own order.
void AddSprites(Object& scene) {
  std::vector<Sprite> pictures;
  for (const char* folder : {"Prop", "Enemy", "Zorine", "Ichika", "Infinity", "Zadov", "Ui"}) {
    std::ranges::copy(SpritesIn(folder), std::back_inserter(pictures));
  }
  std::map<const Texture*, int> orders;
  // The first 13 pages met get the orders 0 to 12. A page already in the map keeps its number.
  for (const Sprite picture : pictures) {
    if (orders.size() < kPages) orders.try_emplace(picture->texture, orders.size());
  }
  // Pictures on other pages are dropped before any is drawn at random, so the lookup by texture
  // below always finds an order.
  std::erase_if(pictures, [&](Sprite picture) { return !orders.contains(picture->texture); });
  Random& random = engine().random;
  for (int i = 0; i < kSprites; ++i) {
    const Sprite picture = random.Pick(pictures);
    Object& object = scene.AddChild("Sprite", {random.Float(-2.5, 2.5), random.Float(-4.5, 4.5)});
    object.Add<SpriteRenderer>(picture, orders[picture->texture]);
    object.Add<Spinner>();
  }
}

void AddParticles(Object& scene) {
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
  // The sprites' orders end at 12, so the particles come after all of them and do not split their
  // batches.
  scene.AddChild("Sparks").Add<ParticleEmitter>(sparks, kSprites);
}

void AddGlyphs(Object& scene) {
  const std::string line = "Nivalune0123456789!?";
  Object& canvas = scene.AddChild("Canvas");
  canvas.Add<Canvas>();
  // The line has 20 characters, so 200 glyphs make 10 rows, from 500 down to -400. A line whose
  // length does not divide 200 would give fewer glyphs.
  for (int row = 0; row < kGlyphs / std::ssize(line); ++row) {
    Object& label = canvas.AddChild("Label", {0, 500 - 100.f * row});
    Widget::Of(label).size = {700, 90};
    label.Add<Text>().text = line;
  }
}

// The engine's whole frame, down to the vertices that it hands to the rasteriser.
void BusyFrame(benchmark::State& state) {
  // Outlives the engine, being declared first.
  CountingDevice device;
  Engine game({.seed = 1});
  Object& scene = game.stage.scene();
  scene.AddChild("Camera").Add<Camera>().clearColor = kBlack;
  AddSprites(scene);
  AddParticles(scene);
  AddGlyphs(scene);
  graphics().SetDevice(&device);
  game.Frame(kFrameSeconds);

  // Clears what the untimed frame counted, so that the averages below cover the timed frames
  // alone.
  device.drawCalls = device.quads = 0;
  for (auto _ : state) game.Frame(kFrameSeconds);
  state.counters["drawCalls"] = {double(device.drawCalls), benchmark::Counter::kAvgIterations};
  state.counters["quads"] = {double(device.quads), benchmark::Counter::kAvgIterations};
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nivalune
