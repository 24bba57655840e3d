/*
 * Builds the three runners, each with a body, a collider, a behaviour, a figure and a place for
 * speech, and an angel for each. AddRunner does what they have in common; BuildRunners then gives
 * Zorine and Ichika one shared pool of smoke puffs and returns references to the objects, which
 * the parent holds.
 */
#include "scenes/run/runners.h"

#include "engine/physics/collider.h"
#include "runner/flow/level_tables.h"
#include "runner/ichika.h"
#include "runner/tags.h"
#include "runner/zorine.h"
#include "runner/zorine2.h"
#include "scenes/particles.h"
#include "scenes/run/figures.h"
#include "world/speaker.h"

namespace nivalune {
namespace {

constexpr LevelStart kStart;
// Clear of her origin, so that she rests with her feet on the ground's very surface.
constexpr Rect kFigure{{-0.3f, 0.005f}, {0.3f, 0.7f}};
constexpr Vec2 kCrown{0.05f, 0.95f};
constexpr int kPuffs = 10;

template <class Kind>
Kind& AddRunner(Object& parent, const std::string& name, Heroine who, Vec2 at) {
  Object& object = parent.AddChild(name, at);
  object.Hide();
  object.tag = kTagPlayer;
  // Chosen by heroine, not by behaviour: Zorine2 is built with kZorine too, so it shares Zorine's
  // layer, figure and talker.
  object.layer = who == Heroine::kIchika ? kIchikaLayer : kZorineLayer;
  object.Add<Body>(Motion::kKinematic);
  // The two run through each other.
  object.Add<Collider>(Shape::Rectangle(kFigure),
                       ColliderOptions{.friction = 0, .meets = ~kRunnerLayers});
  Kind& runner = object.Add<Kind>();
  DressRunner(object, who);
  object.Add<Talker>(who == Heroine::kIchika ? kIchika : kHeroine, kCrown);

  // The angel is a sibling of the runner, not a child, so hiding or moving the runner doesn't
  // carry over to it.
  Object& angel = parent.AddChild(name + "Angel");
  angel.Hide();
  angel.Add<Body>(Motion::kKinematic);
  DressAngel(angel, who);
  runner.angel = angel;
  return runner;
}

}  // namespace

RunnerObjects BuildRunners(Object& parent) {
  auto& zorine = AddRunner<Zorine>(parent, "Zorine", Heroine::kZorine, kStart.lead);
  auto& ichika = AddRunner<Ichika>(parent, "Ichika", Heroine::kIchika, kStart.lead);
  auto& partner = AddRunner<Zorine2>(parent, "Zorine2", Heroine::kZorine, kStart.partner);

  Object& popSmoke = parent.AddChild("PopSmoke");
  for (int i = 0; i < kPuffs; ++i) {
    popSmoke.Spawn("Puff", [](Object& puff) { BuildPopSmoke(puff, kOrderSparks); });
  }
  // One pool of ten puffs serves both; Zorine2 isn't given it.
  zorine.popSmoke = ichika.popSmoke = popSmoke;
  return {zorine.object(), ichika.object(), partner.object()};
}

}  // namespace nivalune
