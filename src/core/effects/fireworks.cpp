#include "core/effects/fireworks.h"

#include "core/effects/ballistic.h"
#include "core/effects/fades.h"
#include "core/effects/paint.h"
#include "core/game_control.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"

namespace nivalune {
namespace {

constexpr int kFinaleRockets = 39;
// Half the view's height where there is no camera.
constexpr float kViewHalfHeight = 5;
// Draws stop short of each maximum.
constexpr int kThrustMin = 360;
constexpr int kThrustMax = 510;
constexpr int kLaunchAngleMin = -9;
constexpr int kLaunchAngleMax = 9;

constexpr float kRocketScale = 0.5f;
constexpr float kBurstScales[] = {0.5f, 0.75f, 1, 1.25f, 1.5f, 2};
constexpr Color kBurstColors[] = {
    {1, 0, 0}, Color::Bytes(255, 235, 4), kWhite,      {0, 1, 1}, {0, 0, 1}, {1, 0, 1},
    {0, 1, 0}, {1, 0.75f, 0.8f},          {1, 0.5f, 0}};
// Holds a burst where it went off.
constexpr float kBurstDrag = 12;
constexpr float kSwitchOffTime = 0.2f;

}  // namespace

void Fireworks::OnEnable() {
  // On a tall screen the view reaches further down, and a pad at a 16:9 view's edge is in sight.
  float padHeight = -kViewHalfHeight;
  if (const Camera* camera = Camera::Main()) {
    object().SetWorldPosition(camera->object().WorldPosition());
    padHeight = -camera->size;
  }
  for (Object* spent : object().children()) {
    spent->Hide();
    spent->Destroy();
  }
  if (Gc().selectedGirlID == kFinalLevel) nFireworks = kFinaleRockets;
  for (int i = 0; i < nFireworks; ++i) Launch(padHeight);
}

void Fireworks::Launch(float padHeight) {
  Random& random = engine().decoration;
  const auto thrust = static_cast<float>(random.Int(kThrustMin, kThrustMax - 1));
  Object& rocket = object().Spawn("Firework", fireworkPrefab);
  rocket.position = {0, padHeight};
  rocket.rotation = static_cast<float>(random.Int(kLaunchAngleMin, kLaunchAngleMax - 1));
  rocket.scale = {kRocketScale, kRocketScale};
  // The harder the push, the longer the fuse.
  rocket.Need<SingleFirework>().nSecs = std::nearbyint(thrust / kThrustMax * 100) / 100 - 0.3f;
  rocket.Need<Ballistic>().PushUpwards(thrust);
}

void SingleFirework::OnStart() { StartRoutine(Burst()); }

Routine SingleFirework::Burst() {
  co_await Seconds(nSecs);
  const float size = engine().decoration.Pick(kBurstScales);
  object().scale = {size, size};
  PaintOf(object()) = engine().decoration.Pick(kBurstColors);
  object().Need<Ballistic>().drag = kBurstDrag;
  object().Need<Animator>().SetEnabled(true);
}

void SingleFirework::FadeOut() {
  object().Need<FadeOutSprite>().SetEnabled(true);
  StartRoutine(SwitchOff());
}

Routine SingleFirework::SwitchOff() {
  co_await Seconds(kSwitchOffTime);
  object().Hide();
}

}  // namespace nivalune
