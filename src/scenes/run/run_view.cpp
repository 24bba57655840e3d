/*
 * Builds the cameras of the run, the weather that hangs on the main one, and the panel for
 * lightning. BuildRunView makes the three backdrop cameras first, because the tower behaviours on
 * the main camera are given references to them; the speech bubble and the weather follow, as both
 * need the main camera. Each backdrop has a layer number of its own, which its camera draws and
 * the main camera's mask leaves out. Whatever the run doesn't need at once is built hidden or
 * disabled, to be switched on later.
 */
#include "scenes/run/run_view.h"

#include <fmt/format.h>

#include "core/effects/fades.h"
#include "core/game_control.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particles.h"
#include "engine/ui/image.h"
#include "scenes/run/bubble.h"
#include "scenes/run/draw_order.h"
#include "scenes/run/scenery/distance_looks.h"
#include "world/follow_camera.h"
#include "world/parallax_scroller.h"
#include "world/run_lightning.h"
#include "world/wind_fix.h"

namespace nivalune {
namespace {

struct Backdrop {
  const char* cameraName;
  const char* pictures;
  int layer;
  float depth;
};

constexpr Backdrop kNormal{"NormalBGCamera", "day", 27, -1};
constexpr Backdrop kDark{"DarkBGCamera", "dark", 28, -0.75f};
constexpr Backdrop kDusk{"DuskBGCamera", "dusk", 29, -0.5f};

// Sky, mountains and hills.
constexpr struct {
  // Grows from sky to hills, so that what looks nearer passes faster: the hills get nearly nine
  // times the sky's value.
  float speed;
  float sinking;
} kLayers[] = {{0.003f, 0}, {0.008f, 0.11f}, {0.026f, 0.16f}};

Object& BuildBackdrop(Object& scene, const Backdrop& backdrop) {
  Object& object = scene.AddChild(backdrop.cameraName);
  object.layer = backdrop.layer;
  Camera& camera = object.Add<Camera>();
  camera.depth = backdrop.depth;
  // A mask of one bit: this camera draws its own backdrop and nothing else.
  camera.layerMask = 1u << backdrop.layer;
  camera.clearColor = kBlack;
  int index = 0;
  for (const auto& [speed, sinking] : kLayers) {
    Object& layer = object.AddChild(fmt::format("Layer{}", index));
    const std::string strips = fmt::format("Scenery/backdrop/{}{}_", backdrop.pictures, index);
    // The index picks the pictures, as in "Scenery/backdrop/day0_", and is also the draw order, so
    // the hills lie over the mountains and both over the sky.
    layer.Add<BackdropLayer>(SpriteFrames(strips), sinking, index++);
    layer.Add<ParallaxScroller>(speed).SetEnabled(false);
    layer.Add<ParallaxScrollerIchika>(speed).SetEnabled(false);
  }
  return object;
}

// Both fill the tallest view however the wind tilts them.
ParticleStyle Rain() {
  // A drop lives 1 second at 14 to 19 units a second. Starting 7.5 above the camera's centre, even
  // the slowest ends 6.5 below it.
  return {.sprites = {FindSprite("Scenery/rain")},
          .prewarm = true,
          .area = {14, 0},
          .life = 1,
          .direction = -90,
          .speed = {14, 19},
          .scale = {0.7f, 1.2f},
          .colors = {Color::Hex(0xd8e8ff).WithAlpha(0.6f), kWhite.WithAlpha(0.35f)},
          .inWorld = false};
}

ParticleStyle Mist() {
  // The colour over life starts and ends at alpha 0, so no patch pops in or out inside the view.
  return {.sprites = {FindSprite("Scenery/mist")},
          .prewarm = true,
          .area = {15, 15},
          .life = {3, 4},
          .direction = {-170, -130},
          .speed = {0.5f, 1.2f},
          .scale = {0.9f, 1.7f},
          .colors = {Color::Hex(0xd0dcf8).WithAlpha(0.07f)},
          .colorOverLife = {kWhite.WithAlpha(0), kWhite, kWhite.WithAlpha(0)},
          .inWorld = false};
}

void BuildWeather(Object& weather) {
  WindFix& wind = weather.Add<WindFix>();
  wind.mistPS = weather.AddChild("Mist").Add<ParticleEmitter>(Mist(), kOrderWeather);
  wind.rainPS = weather.AddChild("Rain", {0, 7.5f}).Add<ParticleEmitter>(Rain(), kOrderWeather);
  weather.Hide();
}

template <class Kind>
Kind& AddIdle(Object& object) {
  Kind& behaviour = object.Add<Kind>();
  behaviour.SetEnabled(false);
  return behaviour;
}

}  // namespace

RunView BuildRunView(Object& scene) {
  Object& normal = BuildBackdrop(scene, kNormal);
  Object& dark = BuildBackdrop(scene, kDark);
  Object& dusk = BuildBackdrop(scene, kDusk);
  dark.Hide();
  dusk.Hide();

  Object& main = scene.Spawn("MainCamera", [&](Object& object) {
    Camera& camera = object.Add<Camera>();
    camera.main = true;
    // Clears bits 27, 28 and 29 and keeps the rest, so that the backdrops aren't drawn a second
    // time over the scene.
    camera.layerMask = ~(1u << kNormal.layer | 1u << kDark.layer | 1u << kDusk.layer);
    AddIdle<RunCamera>(object);
    AddIdle<RunCameraIchika>(object);
    AddIdle<RunCameraIsland>(object);
    TowerCamera* const towers[] = {&AddIdle<RunCamera2>(object),
                                   &AddIdle<RunCameraIchika2>(object)};
    // Both tower behaviours get all three cameras, hidden ones included, whichever of the two is
    // enabled later.
    for (TowerCamera* tower : towers) {
      tower->bgCamera = normal.Need<Camera>();
      tower->bgCameraDark = dark.Need<Camera>();
      tower->bgCameraDusk = dusk.Need<Camera>();
    }
  });
  BuildSpeechBubble(scene, main.Need<Camera>());
  return {main, normal, dark, dusk, main.Spawn("RainPrefab2D", BuildWeather)};
}

Object& BuildLightningPanel(Object& canvas) {
  return canvas.Spawn("LightningPanel", [](Object& panel) {
    Widget::Of(panel).FillParent();
    panel.Add<Image>().solid = true;
    // Never quite opaque: she runs on through the flash.
    panel.Add<FadeImage>(0.9f, 0.6f, 0.f);
    // Touch comes first, which fixes the child indices that the header promises.
    for (const bool desktop : {false, true}) {
      Object& bolt = panel.AddChild(desktop ? "BoltDesktop" : "BoltTouch");
      Widget& widget = Widget::Of(bolt);
      // Pivot and anchor are both the middle of the top edge, so the bolt hangs from the top of
      // the panel whatever its size.
      widget.pivot = {0.5f, 1};
      widget.SetAnchor({0.5f, 1});
      const std::vector<Sprite> pictures = SpriteFrames("Scenery/bolt");
      // The first picture sets the size for all frames, so there must be at least one. A picture
      // 200 pixels wide stays 200 on desktops and becomes 230 on touch devices.
      widget.size = pictures.front().PixelSize() * (desktop ? 1 : 1.15f);
      bolt.Add<Image>();
      bolt.Add<RunLightning>().lightningSprites = pictures;
      bolt.SetActive(desktop == Gc().IsDesktop());
    }
    panel.Hide();
  });
}

}  // namespace nivalune
