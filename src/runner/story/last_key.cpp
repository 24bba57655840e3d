// Level 99: the heroine chases the bird that carries the last key, and has a vision on the way.
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "runner/flow/run_manager.h"
#include "runner/story/scripts.h"
#include "runner/story/time_distortion.h"
#include "runner/story/time_travel.h"
#include "world/flying_enemies.h"

namespace nivalune {
namespace {

constexpr int kFastSet = 2;
constexpr int kSlowSet = 3;
// Zadov rests beyond it.
constexpr float kVisionBegins = 300;

constexpr const char* kOpenings[] = {"This is it, the last key!", "Gonna rescue every last girl!",
                                     "Prepare yourself Infinity!", "In the name of Vada the Moon!"};

// Unseen, she is only there for the camera to follow, so she is held still and takes no input.
void SetAway(LeadRunner& zorine, bool away) {
  zorine.EndShine();
  zorine.SetEnabled(!away);
  zorine.canShine = !away;
  zorine.rb->kinematic = away;
  zorine.playerCol->SetEnabled(!away);
  zorine.rb->velocity = {away ? 0 : kRunSpeed, 0};
  zorine.sprite->color = kWhite.WithAlpha(away ? 0 : 1);
  zorine.SetPose(Pose::kFall);
  zorine.grounded = false;
}

// She sees yesterday: Ichika and Zadov, safe.
Routine DisruptTime99(LeadRunner& zorine, RunEnemyBird& keyCarrier) {
  constexpr float kReturnHeight = 5;
  RunManager& run = *RunManager::instance;
  const float leftAt = zorine.Position().x;
  keyCarrier.moveSpeed = 0;
  SetAway(zorine, true);
  const float zadov = run.levelObject->Child("RunDragon").WorldPosition().x;
  zorine.object().position = {zadov, -4};
  co_await LeaveThisTime(Track::fromTheSandToTheStars);
  co_await EnterOtherTime();
  co_await ShowDate("2028.11.27", 8.5);

  keyCarrier.moveSpeed = kRunSpeed;
  SetAway(zorine, false);
  zorine.object().position = {leftAt, kReturnHeight};
  co_await LeaveThisTime(Track::mysticalJourney);
  // By now the camera has followed her, by more than her fall will bring it down again.
  run.mainCamera->position.y = kReturnHeight - 1;
  co_await EnterOtherTime();
}

}  // namespace

Routine LastKey(LeadRunner& zorine) {
  auto& bird =
      RunManager::instance->levelObject->Child("RunEnemyBirdKeyCarrier").Need<RunEnemyBird>();
  WarnOfDistortion();
  co_await Arrive();
  co_await Remark(kHeroine, engine().random.Pick(kOpenings),
                  {.typing = kTypeTime, .delay = 1, .hold = 3.2});

  co_await RunnerReaches(35);
  Strike(kFastSet);
  co_await RunnerReaches(53);
  Strike(kSlowSet);
  co_await RunnerReaches(64);
  zorine.timeCo.Stop();
  Strike(kFastSet);
  co_await RunnerReaches(114);
  LastStrike();
  co_await RunnerReaches(120);
  bird.moveSpeed = kRunSpeed;

  co_await RunnerReaches(167);
  zorine.timeCo = zorine.StartRoutine(DisruptTime99(zorine, bird));
  co_await When([&] { return zorine.Position().x <= kVisionBegins; });
  co_await RunnerReaches(169);
  co_await Remark(kHeroine, "Ichika?! Zadov?! They're OK?!",
                  {.typing = kShortTypeTime, .hold = 2.5});

  co_await RunnerReaches(179);
  bird.moveSpeed = std::copysign(2.09f, bird.moveSpeed);
  bird.FlyDown();
  co_await RunnerReaches(184);
  SetTimeScale(kSlowMotion);
  co_await When([&] { return zorine.dead || zorine.gotKey || zorine.Position().x >= 185; });
  SetTimeScale(1);
  co_await KeyTaken(zorine);
  SetTimeScale(0.5f);
}

}  // namespace nivalune
