/*
 * Assembles the Run scene for the selected level: the run manager, the key, the runners and
 * villain, the cameras, the panels and the props of the story. The steps leave objects in the
 * scene and references in RunManager, which ties them together. Their order matters, since later
 * steps look up children and fields that earlier ones made. The level itself is not built here;
 * the manager gets a function that builds one on demand.
 */
#include "scenes/run/run_scene.h"

#include "core/game_control.h"
#include "core/tables/colors.h"
#include "engine/physics/collider.h"
#include "runner/flow/level_tables.h"
#include "runner/flow/run_manager.h"
#include "runner/ichika.h"
#include "runner/level_names.h"
#include "runner/runner_levels.h"
#include "runner/tags.h"
#include "runner/zorine2.h"
#include "scenes/kit/kit.h"
#include "scenes/particles.h"
#include "scenes/run/draw_order.h"
#include "scenes/run/figures.h"
#include "scenes/run/level_loader.h"
#include "scenes/run/loose_things.h"
#include "scenes/run/panels/panels.h"
#include "scenes/run/run_view.h"
#include "scenes/run/runners.h"
#include "scenes/run/scenery/terrain_look.h"
#include "scenes/run/story/story_stage.h"

namespace nivalune {
namespace {

constexpr Vec2 kInHerHands{0.2f, 0.35f};

void BuildKey(Object& key, int level) {
  key.tag = kTagKey;
  key.Add<Body>();
  key.Add<Collider>(Shape::Rectangle(kKeyOutline), ColliderOptions{.friction = kGrip});
  // The plain key and the glowing bow share the body and collider above; only the look differs.
  if (!HasBowForKey(level)) return DressKey(key, level);
  Animate(key.AddChild("Glow", kKeyOutline.Centre()), "Prop/keyGlow", 8, kOrderItem - 1);
  DressBow(key.AddChild("Bow", kKeyOutline.Centre()));
}

// BuildRunners makes more runners than a level may need, and this shows the right ones. For a cast
// of both, the first choice shows Ichika and Zorine2 joins her.
void AddRunners(Object& scene, int level) {
  const RunnerObjects runners = BuildRunners(scene);
  const Cast cast = CastOf(level);
  (cast == Cast::kZorine ? runners.zorine : runners.ichika).Show();
  if (cast != Cast::kBoth) return;
  runners.zorine2.Show();
  // Ichika runs in front, except in the last level, which is the heroine's.
  runners.ichika.Need<SpriteRenderer>().order += level == kFinalLevel ? -1 : 1;
  scene.Child("IchikaAngel").Need<SpriteRenderer>().order = kOrderRunner + 1;
}

Object& AddBowProp(Object& holder) {
  Object& bow = Hidden(holder.AddChild("KizunaBow", kInHerHands));
  DressBow(bow, kOrderRunner + 1);
  return bow;
}

// What only the story of one level needs.
void AddStoryProps(Object& scene, RunManager& run, int level) {
  if (level == kDespair) {
    // This bow hangs from the scene, not from a runner, and has a body of its own whose collider
    // meets terrain alone.
    Object& bow = AddBowProp(scene);
    bow.Add<Body>().inertia = 0.1f;
    bow.Add<Collider>(Shape::Box({0.5f, 0.3f}), ColliderOptions{.meets = kTerrainLayers});
    run.droppedBow = bow;
  } else if (level == kRescueRaid) {
    scene.Child("Ichika").Need<Ichika>().fakeKizunaBow75 = AddBowProp(scene.Child("Ichika"));
    Object& heroine = scene.AddChild("ZorineBody", KeyPositionOf(level) + Vec2{0.8f, 0});
    Animate(heroine, "Zorine/asleep", 3, kOrderItem);
    run.zorineBody75 = heroine;
  } else if (level == kShotInTheDark) {
    run.fakeKizunaBow76 = AddBowProp(scene.Child("Ichika"));
  } else if (level == kFinalLevel) {
    scene.Child("Zorine2").Need<Zorine2>().fakeKizunaBow100 = AddBowProp(scene.Child("Zorine2"));
  }
}

void AddView(Object& scene, RunManager& run) {
  const RunView view = BuildRunView(scene);
  run.mainCamera = view.mainCamera;
  run.normalBGCamera = view.normalBGCamera;
  run.darkBGCamera = view.darkBGCamera;
  run.duskBGCamera = view.duskBGCamera;
  run.rainPrefab2D = view.rainPrefab2D;
  run.fireworks =
      scene.Spawn("Fireworks", [](Object& salvo) { BuildFireworks(salvo, kOrderWeather); });
}

// In the order in which they cover each other.
void AddPanels(Object& scene, RunManager& run) {
  Object& canvas = AddCanvas(scene, "Canvas").object();
  run.lightningPanel = BuildLightningPanel(canvas);
  AddStoryPanels(canvas, run, Gc().selectedGirlID);
  AddOverlays(canvas, run);
  AddTitlePanel(canvas, run);
  AddGameOverPanel(canvas, run);
  AddCurtains(canvas, run);
}

}  // namespace

void BuildRunScene(Object& scene) {
  // The playable number is written back as well, since the panels read selectedGirlID again and
  // must see the same level.
  const int level = Gc().selectedGirlID = PlayableLevel(Gc().selectedGirlID);
  // The manager starts first: the others' start steps look at what it has set up.
  auto& run = scene.AddChild("RunManager").Add<RunManager>();
  // The scene is captured by reference, so it has to outlive this function; the manager sits in a
  // child of it.
  run.buildLevel = [&scene](int number, Vec2 offset) -> Object& {
    return BuildLevel(scene, number, offset);
  };
  // The result is used at once, so the level passed in must contain a TerrainLook.
  run.stainGround = [](Object& built) { built.GetInChildren<TerrainLook>()->tint = kWpSalmon; };
  run.key = scene.Spawn("Key", [level](Object& key) { BuildKey(key, level); });
  AddRunners(scene, level);
  AddVillain(scene, level);
  AddView(scene, run);
  AddPanels(scene, run);
  // Has to follow AddRunners, because some props hang from the Ichika and Zorine2 children made
  // there.
  AddStoryProps(scene, run, level);
}

}  // namespace nivalune
