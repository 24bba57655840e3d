#include "world/nearness.h"

#include "core/audio/sound_manager.h"
#include "engine/engine.h"
#include "runner/lead_runner.h"

namespace nivalune {
namespace {

// A runner on another storey of a tower does not trip a wire.
constexpr float kTripwireHeight = 9;

}  // namespace

bool LevelStarted() {
  const LeadRunner* runner = LeadRunner::present;
  return runner && runner->levelStarted;
}

bool RunnerWithin(const Object& object, Vec2 reach) {
  const LeadRunner* runner = LeadRunner::present;
  if (!runner) return false;
  const Vec2 apart = runner->Position() - object.WorldPosition();
  return std::fabs(apart.x) <= reach.x && std::fabs(apart.y) <= reach.y;
}

void PlayWorldSound(const std::string& name) { SoundManager::instance->PlaySound(name); }

void ProximitySound::OnStart() {
  // So that a row of enemies does not cry out to a beat.
  if (!fixedWidthSoundBox) soundBox.x += engine().decoration.Int(-1, 1);
}

void ProximitySound::OnPhysicsStep() {
  const bool wasNear = std::exchange(near_, RunnerWithin(object(), soundBox / 2));
  if (wasNear || !near_) return;
  const int roll = engine().decoration.Int(0, 99);
  const int count = cries.size();
  for (int i = 0; i < count; ++i) {
    if (roll < soundChance * (i + 1) / count) return PlayWorldSound(cries[i]);
  }
}

void Tripwire::OnPhysicsStep() {
  if (!LevelStarted() || !RunnerWithin(object(), {distance_, kTripwireHeight})) return;
  SetEnabled(false);
  action_();
}

}  // namespace nivalune
