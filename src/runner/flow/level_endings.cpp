#include "runner/flow/level_endings.h"

#include <map>

#include "core/audio/sound_manager.h"
#include "core/effects/fades.h"
#include "core/game_control.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "runner/flow/level_title.h"
#include "runner/flow/run_manager.h"
#include "runner/ichika.h"
#include "runner/level_names.h"
#include "runner/story/time_distortion.h"
#include "world/script.h"
#include "world/villain/run_infinity.h"

namespace nivalune {
namespace {

constexpr int kOrderRaisedBow = 7;

void Freeze(Runner& runner) {
  runner.rb->kinematic = true;
  runner.rb->velocity = {};
  runner.playerCol->SetEnabled(false);
}

// High up she stands in the upper half, where the clear's titles would hide what befalls her.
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

// Lightning strikes the heroine down, and the bow flies from her hands.
Routine StruckDown(LeadRunner& lead) {
  RunManager::instance->ShowLightning();
  SetTimeScale(kSlowMotion);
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
  co_await Flash();
  PlaySound(Sound::swirlDown);
  FadeOut(lead.object());
  co_await Seconds(1);
  SetTimeScale(1);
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
  SetTimeScale(kSlowMotion);
  for (Object* leaving : {&lead.object(), &bow, run.zorineBody75.get()}) FadeOut(*leaving);
  PlaySound(Sound::swirlDown);
  co_await Seconds(1);
  SetTimeScale(1);
}

// Dusk falls, and Infinity makes off.
Routine Unmasking(LeadRunner&) {
  const RunManager& run = *RunManager::instance;
  co_await Flash();
  run.duskBGCamera->Show();
  run.normalBGCamera->Hide();
  run.stainGround(*run.levelObject);
  co_await Seconds(1);
  RunInfinity::instance->StartRunning(kRunSpeed);
  SetTimeScale(1);
}

Routine TimeSettles(LeadRunner&) {
  co_await Seconds(1);
  SetTimeScale(1);
}

const std::map<int, Routine (*)(LeadRunner&)> kEndings = {
    {kDespair, StruckDown}, {kRescueRaid, Rescue}, {kBigForest, Unmasking},
    {92, Vanish},           {94, Vanish},          {95, TimeSettles},
    {96, Vanish},           {98, Vanish},
};

}  // namespace

void BeginLevelEnding(LeadRunner& lead) {
  if (Gc().runningMarathon) return;
  if (Among(lead.level, {kDespair, kRescueRaid, 92, 94, 96, 98})) lead.StartRoutine(LookUp(lead));
  if (lead.level == kRescueRaid) lead.anim->speed = 0.25f;
}

Routine PlayLevelEnding(LeadRunner& lead) {
  const auto ending = kEndings.find(lead.level);
  if (ending != kEndings.end() && !Gc().runningMarathon) co_await ending->second(lead);
}

// The glide to the island ends behind the lock, so the titles make way for a last look at it.
Routine FinishLevelEnding(LeadRunner& lead) {
  if (lead.level != kZadovsAnguish) co_return;
  RunManager::instance->title->levelTitlePanel->Add<FadeCanvasGroup>(0.6f, 1.f, 0.f).DoFade();
  co_await Seconds(3);
}

}  // namespace nivalune
