/*
 * Turns two kinds of map entry into dragons: one with a body and collider that can fly or rest,
 * and one that sleeps as scenery. DragonTypes pairs each entry name with its builder. A builder
 * places the object, adds its behaviours and fills them from the entry's settings. The flying
 * dragon's mode and speed must be read before its look and props, which depend on them.
 */
#include "engine/physics/physics.h"
#include "runner/runner.h"
#include "runner/tags.h"
#include "scenes/kit/basics.h"
#include "scenes/run/figures.h"
#include "scenes/run/level_loader.h"
#include "scenes/run/loose_things.h"
#include "world/dragon/run_dragon.h"
#include "world/dragon/run_zadov_sleeping.h"
#include "world/speaker.h"

namespace nivalune {
namespace {

using Mode = RunDragon::DragonMode;

// His back from wing to neck, and down to his belly. Head and tail are only picture.
constexpr Rect kBody{{-0.75f, -0.6f}, {0.6f, 0}};
constexpr Vec2 kCrown{0.9f, 0.9f};
constexpr float kSaddleAboveGround = 0.64f;
constexpr float kWingBeat = 14;
// He passes behind the enemies that she has to jump.
constexpr int kOrderZadov = kOrderEnemy - 1;

// Lying against his neck, in front of Ichika's place.
Object& AddSleepingHeroine(Object& dragon) {
  Object& figure = dragon.AddChild("ZorineBody", {0.05f, 0});
  figure.turn = 180;
  // Sleeping is the starting clip; the riding one takes over when the pose parameter equals kRide.
  Animate(figure, "Zorine/asleep", 3, kOrderRunner + 1)
      .AddClip("ride", Cycle("Zorine/ride", 10))
      .When(kPoseParameter, static_cast<int>(Pose::kRide), "ride");
  return figure;
}

void AddLook(Object& dragon, bool resting) {
  // The cast drops what Animate returns, which lets a void function leave in the same statement.
  if (!resting) return void(Animate(dragon, "Zadov/fly", kWingBeat, kOrderZadov));
  // The resting picture sits lower on a child of its own, so the dragon's origin and collider stay
  // at saddle height.
  dragon.AddChild("Look", {0, -kSaddleAboveGround}).Add<SpriteRenderer>("Zadov/rest0", kOrderZadov);
  dragon.Add<Animator>().AddClip("rest", Cycle("Zadov/rest", 6));
}

void AddProps(LevelBuild& level, const MapObject& entry, RunDragon& zadov) {
  Object& dragon = zadov.object();
  switch (zadov.dragonMode) {
    case Mode::level55:
      // The named object may come later in the map, so the search waits until the level is
      // complete. The action holds references, so the entry and the dragon must still exist by
      // then.
      return level.AtEnd([&] { zadov.ferryBird = level.Named(entry, "ferry"); });
    case Mode::level76:
      zadov.figure = AddSleepingHeroine(dragon);
      // She starts fully transparent in this mode, while in level77 she is visible at once.
      zadov.figure->Need<SpriteRenderer>().color.a = 0;
      return;
    case Mode::level77:
      zadov.figure = AddSleepingHeroine(dragon);
      zadov.riseUp = SpriteFrames("Zorine/rise");
      return;
    case Mode::level97:
      return level.AtEnd([&] { zadov.island = level.Named(entry, "island"); });
    case Mode::level99:
      Animate(dragon.AddChild("Rider"), "Ichika/ride", 5, kOrderRunner);
      return;
    default:
      return;
  }
}

void BuildDragon(LevelBuild& level, const MapObject& entry) {
  Object& dragon = level.Place(entry, "RunDragon", entry.Centre());
  dragon.tag = kTagDragon;
  dragon.layer = kPlainLayer;
  dragon.Add<Body>(Motion::kKinematic);
  dragon.Add<Collider>(Shape::Rectangle(kBody, kChamfer), ColliderOptions{.friction = kGrip});
  dragon.Add<Talker>(kZadov, kCrown);

  auto& zadov = dragon.Add<RunDragon>();
  // Choice gives the position of the word in the list, and the cast turns it into a mode:
  // "level55" is 2. The list must therefore keep the order of the enum.
  zadov.dragonMode =
      Mode(entry.Choice("mode", {"chilling", "flyingHome", "level55", "level56", "level57",
                                 "level58", "level59", "level74", "level75", "level76", "level77",
                                 "level78", "level97", "level99", "lastLevel"}));
  zadov.moveSpeed = entry.Float("speed", kRunSpeed);
  zadov.runningRight = entry.Choice("direction", {"right", "left"}) == 0;
  zadov.radarOn = entry.Bool("radar");
  zadov.maintainAltitude = entry.Bool("cruise");
  // He rests only in level99 with a speed of 0; otherwise he gets the flying look.
  AddLook(dragon, zadov.dragonMode == Mode::level99 && zadov.moveSpeed == 0);
  AddProps(level, entry, zadov);
}

Object& AddMark(Parent canvas, const Place& place, const char* mark, float size, Color color) {
  return Hidden(AddLabel(canvas, "Mark", place, mark, {.size = size, .color = color})).object();
}

void BuildSleepingDragon(LevelBuild& level, const MapObject& entry) {
  // Behind the runners and their enemies: he is only scenery.
  constexpr int kOrder = kOrderItem - 2;
  Object& dragon = level.Place(entry, "RunZadovSleeping", entry.Feet());
  // 1 when facing right and -1 when facing left; it mirrors the picture, the canvas and the marks.
  const float side = entry.Choice("direction", {"right", "left"}) == 0 ? 1 : -1;
  Clip wake = Cycle("Zadov/wake", 1);
  // Waking leads straight into resting, so he does not fall asleep again.
  wake.next = "rest";
  Animate(dragon, "Zadov/sleep", 3, kOrder)
      .AddClip(RunZadovSleeping::kWakeClip, std::move(wake))
      .AddClip("rest", Cycle("Zadov/rest", 4));
  dragon.Need<SpriteRenderer>().flipX = side < 0;

  auto& sleeper = dragon.Add<RunZadovSleeping>();
  auto& canvas = AddWorldCanvas(dragon, "SleepingCanvas", {side, 1}, kOrder);
  for (int i = 0; i < std::ssize(sleeper.sleepMarks); ++i) {
    // The marks climb away from his head in growing steps: (14, 0), (34, 30), (54, 68), with x
    // negated when he faces left. Their sizes grow too, 30, 38, 46.
    const Place place{side * (14 + 20 * i), i * (26 + 4 * i)};
    sleeper.sleepMarks[i] = AddMark(canvas, place, i < 2 ? "z" : "Z", 30 + 8 * i, kWhite);
  }
  sleeper.wakeMark = AddMark(canvas, {0, 110}, "!?", 60, kSunGold);
}

}  // namespace

std::span<const ObjectType> DragonTypes() {
  // Static, because the returned span only points at the array and must outlive the call.
  static constexpr ObjectType kTypes[] = {{"dragon", BuildDragon},
                                          {"sleepingdragon", BuildSleepingDragon}};
  return kTypes;
}

}  // namespace nivalune
