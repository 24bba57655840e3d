#include "runner/flow/level_endings.h"

#include <map>

#include "core/audio/sound_manager.h"
#include "core/effects/fades.h"
#include "core/game_control.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "runner/flow/run_manager.h"
#include "runner/ichika.h"
#include "world/villain/run_infinity.h"

namespace nivalune {
namespace {

constexpr int kDespair = 64;
constexpr int kRescueRaid = 75;
constexpr float kSlowMotion = 0.3f;
constexpr int kOrderRaisedBow = 7;

void Freeze(Runner& runner) {
  runner.rb->kinematic = true;
  runner.rb->velocity = {};
  runner.playerCol->SetEnabled(false);
}

void FadeAway(Object& object) { object.Need<FadeOutSprite>().SetEnabled(true); }

// High on the castle she stands mid-screen, where the clear's titles would hide what befalls her.
Routine LookUp(const LeadRunner& lead) {
  constexpr float kBelowTitles = 3.6f;
  constexpr float kPanTime = 1.2f;
  Object& camera = *RunManager::instance->mainCamera;
  const float rise = lead.Position().y + kBelowTitles - camera.position.y;
  float risen = 0;
  for (float time = 0; time < kPanTime;) {
    co_await NextFrame();
    time += engine().clock.delta();
    const float before = std::exchange(risen, SmoothStep(0.f, rise, time / kPanTime));
    camera.position.y += risen - before;
  }
}

void StrikeInSlowMotion() {
  RunManager::instance->ShowLightning();
  engine().clock.timeScale = kSlowMotion;
}

// Lightning strikes the heroine down, and the bow flies from her hands.
Routine StruckDown(LeadRunner& lead) {
  StrikeInSlowMotion();
  Object& bow = *RunManager::instance->droppedBow;
  bow.position = lead.Position() + Vec2{0, 0.8f};
  lead.object().position += {-0.6f, -0.1f};
  Freeze(lead);
  lead.anim->speed = 0.28f;
  lead.SetPose(Pose::kDead);
  bow.Show();
  bow.Need<Body>().Push({0, 280});
  bow.Need<Body>().Twist(18);
  co_return;
}

// Time takes her away.
Routine Vanish(LeadRunner& lead) {
  StrikeInSlowMotion();
  co_await Seconds(0.1);
  PlaySound(Sound::swirlDown);
  FadeAway(lead.object());
  co_await Seconds(1);
  engine().clock.timeScale = 1;
}

// Ichika lifts the bow, and it carries them both off.
Routine Rescue(LeadRunner& lead) {
  const RunManager& run = *RunManager::instance;
  Object& bow = *Ichika::instance->fakeKizunaBow75;
  run.lightPanel->children()[0]->Show();
  run.lightPanel->Show();
  Freeze(lead);
  // It is her child, so it turns with her.
  bow.Need<SpriteRenderer>().order = kOrderRaisedBow;
  bow.position = {0.02f, bow.position.y + 0.272f};
  co_await Seconds(0.55);
  bow.position = {0.01f, bow.position.y + 0.2f};
  co_await Seconds(0.5);
  engine().clock.timeScale = kSlowMotion;
  for (Object* leaving : {&lead.object(), &bow, run.zorineBody75.get()}) FadeAway(*leaving);
  PlaySound(Sound::swirlDown);
  co_await Seconds(1);
  engine().clock.timeScale = 1;
}

// Dusk falls, and Infinity makes off.
Routine Unmasking(LeadRunner&) {
  const RunManager& run = *RunManager::instance;
  StrikeInSlowMotion();
  co_await Seconds(0.1);
  run.duskBGCamera->Show();
  run.normalBGCamera->Hide();
  run.stainGround(*run.levelObject);
  co_await Seconds(1);
  RunInfinity::instance->StartRunning(kRunSpeed);
  engine().clock.timeScale = 1;
}

Routine TimeSettles(LeadRunner&) {
  co_await Seconds(1);
  engine().clock.timeScale = 1;
}

const std::map<int, Routine (*)(LeadRunner&)> kEndings = {
    {kDespair, StruckDown}, {kRescueRaid, Rescue}, {90, Unmasking}, {92, Vanish},
    {94, Vanish},     {95, TimeSettles},     {96, Vanish},    {98, Vanish},
};

}  // namespace

void BeginLevelEnding(LeadRunner& lead) {
  if ((lead.level == kDespair || lead.level == kRescueRaid) && !Gc().runningMarathon) {
    lead.StartRoutine(LookUp(lead));
  }
  if (lead.level == kRescueRaid && !Gc().runningMarathon) lead.anim->speed = 0.25f;
}

Routine PlayLevelEnding(LeadRunner& lead) {
  const auto ending = kEndings.find(lead.level);
  if (ending != kEndings.end() && !Gc().runningMarathon) co_await ending->second(lead);
}

}  // namespace nivalune
