/*
 * Puts Infinity into the run on the levels listed in kEntrances and does nothing on others.
 * BuildInfinity gives her a body, a collider and a separate heart, calls Dress for her looks, and
 * adds RunInfinity last. The animator picks its clip by RunInfinity's action parameter, and the
 * end of the attack clip calls back into RunInfinity.
 */
#include <algorithm>

#include "core/effects/blinks.h"
#include "engine/physics/collider.h"
#include "runner/tags.h"
#include "scenes/run/figures.h"
#include "scenes/run/story/story_stage.h"
#include "world/speaker.h"
#include "world/villain/run_infinity.h"

namespace nivalune {
namespace {

using Action = RunInfinity::Action;

constexpr struct Entrance {
  int level;
  Vec2 at;
  bool facesRight = false;
} kEntrances[] = {{90, {172.5f, -4}, true}, {91, {144.2f, 1}}, {100, {102.5f, -2}}};

// Each name serves twice, as the stem of the pictures and as the name of the clip, so renaming one
// means renaming its pictures.
constexpr struct {
  Action action;
  const char* name;
  float framesPerSecond;
  bool loop;
} kPoses[] = {{Action::kIdle, "stand", 6, true},     {Action::kRun, "run", 16, true},
              {Action::kAttack, "attack", 6, false}, {Action::kJump, "jump", 8, false},
              {Action::kFall, "fall", 12, true},     {Action::kLand, "land", 16, false}};

// Relative to her position, which is therefore at her feet: 0.48 wide and 0.75 high.
constexpr Rect kFigure{{-0.24f, 0.005f}, {0.24f, 0.75f}};
// Far wider than she is, so that a shine lands before Ichika, a step behind, runs into her.
constexpr float kHeartRadius = 0.75f;
constexpr Color kWinded = Color::Hex(0xFF8C9C);

void Dress(Object& object) {
  object.Add<SpriteRenderer>("Infinity/stand0", RunInfinity::kBehind);
  Animator& animator = object.Add<Animator>();
  for (const auto& pose : kPoses) {
    Clip clip = Cycle(std::string("Infinity/") + pose.name, pose.framesPerSecond);
    clip.loop = pose.loop;
    if (pose.action == Action::kAttack) {
      // The attack does not loop, and its end returns her to idle. RunInfinity is looked up only
      // when the event fires, so it may be added after Dress.
      clip.events = {
          {ClipEvent::kAtEnd, [](Object& her) { her.Need<RunInfinity>().BackToIdle(); }}};
    }
    animator.AddClip(pose.name, std::move(clip))
        .When(RunInfinity::kActionParameter, static_cast<int>(pose.action), pose.name);
  }
  // Disabled at first, so she does not blink until this is enabled.
  object.Add<BlinkingSprite>(kWhite, kWinded, 0.4f).SetEnabled(false);
  object.Add<Talker>(kInfinity, Vec2{0, 1.1f});
}

void BuildInfinity(Object& object, const Entrance& entrance) {
  object.position = entrance.at;
  object.tag = kTagInfinity;
  object.layer = kInfinityLayer;
  object.Add<Body>();
  // She runs through her own guards.
  object.Add<Collider>(Shape::Rectangle(kFigure),
                       ColliderOptions{.friction = 0, .meets = kTerrainLayers | kRunnerLayers});
  // A child of its own, because it needs another tag, layer and set of partners than her body. It
  // reaches 0.75 to each side where her body reaches 0.24, so it is touched 0.51 earlier.
  Object& heart = object.AddChild("Heart", kFigure.Centre());
  heart.tag = kTagInfinityHeart;
  heart.layer = kPlainLayer;
  heart.Add<Collider>(Shape::Circle(kHeartRadius),
                      ColliderOptions{.trigger = true, .meets = LayerBit(kZorineLayer)});
  Dress(object);
  auto& infinity = object.Add<RunInfinity>();
  infinity.runningRight = entrance.facesRight;
  infinity.heart = heart.Need<Collider>();
}

}  // namespace

void AddVillain(Object& scene, int level) {
  const Entrance* entrance = std::ranges::find(kEntrances, level, &Entrance::level);
  if (entrance == std::end(kEntrances)) return;
  scene.Spawn("Infinity", [&](Object& object) { BuildInfinity(object, *entrance); });
}

}  // namespace nivalune
