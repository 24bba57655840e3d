/*
 * Adds to LeadRunner her split controls, double jump, rides that end a level, hits on the villain
 * and the final countdown. Most overrides do their own part and then hand on to LeadRunner, which
 * keeps the books and reports to the level's flow. doublesLevel settles both the controls and
 * whether the partner shares her key and death, while infinityHits settles how the countdown ends.
 */
#include "runner/ichika.h"

#include <algorithm>

#include "core/audio/music_manager.h"
#include "core/audio/sound_manager.h"
#include "core/game_control.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "runner/level_flow.h"
#include "runner/level_names.h"
#include "runner/runner_levels.h"
#include "runner/tags.h"
#include "runner/zorine2.h"

namespace nivalune {
namespace {

// Where the rides end, and where the last one's time distortion does.
constexpr float kShotInTheDarkEnd = 372;
constexpr float kLivingSpringsEnd = 175;
constexpr float kAnguishCalm = 272;

}  // namespace

void Ichika::OnCreate() {
  LeadRunner::OnCreate();
  instance = this;
}

void Ichika::BeginLevel(int number) {
  LeadRunner::BeginLevel(number);
  // Reads level, which the base call has just set. The final level starts with single controls
  // although both runners are cast.
  doublesLevel = CastOf(level) == Cast::kBoth && level != kFinalLevel;
}

// The paired list lacks kMouse1 and kXboxB and has kMouse2 instead. Both arrays are static because
// the returned span only points at them.
std::span<const Key> Ichika::JumpKeys() const {
  static constexpr Key kAlone[] = {Key::kSpace,     Key::kMouse0, Key::kMouse1, Key::kZ,    Key::kA,
                                   Key::kDownArrow, Key::kXboxA,  Key::kXboxB,  Key::kXboxX};
  static constexpr Key kPaired[] = {Key::kSpace, Key::kMouse0,    Key::kMouse2, Key::kZ,
                                    Key::kA,     Key::kDownArrow, Key::kXboxA,  Key::kXboxX};
  if (doublesLevel) return kPaired;
  return kAlone;
}

bool Ichika::TouchedToJump() const {
  return doublesLevel ? TouchedHalf(/*right=*/false) : Runner::TouchedToJump();
}

void Ichika::OnPhysicsStep() {
  // Runs before the base step, so a death by the countdown is already set in dead when that step
  // begins.
  if (Gc().finalClockOn) CountDown();
  LeadRunner::OnPhysicsStep();
}

void Ichika::CountDown() {
  GameControl& gc = Gc();
  // Held at 0, so a last step longer than the time left cannot show a negative time.
  gc.currentFinalTime = std::max(gc.currentFinalTime - kStepMilliseconds, 0);
  if (LevelFlow::current) LevelFlow::current->ShowFinalTime();
  if (gc.currentFinalTime > 0) return;
  gc.PauseFinalClock();
  // Five hits by the end make the teleport ready and the level goes on; with four the game is
  // over.
  if (infinityHits >= kHitsToWin) {
    if (LevelFlow::current) LevelFlow::current->ShowTeleportReady();
    return;
  }
  PlaySound(Sound::swirlDown);
  // This death does not go through Died, so the life is taken and saved here, unless she was dead
  // already.
  if (!std::exchange(dead, true)) {
    --gc.gd.nLives;
    gc.Save();
  }
  SoundManager::instance->StopHeartBeat();
  gc.SetupScene("GameOver");
  engine().stage.LoadScene("GameOver");
}

void Ichika::SecondJump() {
  // A third press finds the flag set and does nothing.
  if (std::exchange(doDoubleJump, true)) return;
  physics().IgnoreLayers(kIchikaLayer, kEnemyLayer);
  Launch(Pose::kDoubleJump);
}

// Two rides end by position instead of by touching a key: past x = 372 on kShotInTheDark and past
// x = 175 on kLivingSprings.
void Ichika::RideOnDragon() {
  const float x = object().position.x;
  level == kShotInTheDark ? ArriveOnDragon() : SetPose(Pose::kRide);
  if (level == kZadovsAnguish && x > kAnguishCalm) engine().clock.timeScale = 1;
  if (level == kShotInTheDark && x > kShotInTheDarkEnd) GotKey();
  if (level == kLivingSprings && x > kLivingSpringsEnd) GotKey();
}

void Ichika::TouchedOther(Object& other) {
  if (other.tag == kTagInfinity) {
    HitEnemy();
  } else if (other.tag == kTagFakeKey) {
    other.Hide();
    other.Destroy();
    PlaySound(Sound::keyGet);
    // The step has stopped her against it, and Zadov would fly out from under her.
    rb->velocity.x = moveSpeed;
  }
}

void Ichika::EnteredOther(Object& zone) {
  // Handled here first; other zones go to the base, which looks for jump and boss zones.
  zone.tag == kTagDeathZone ? Die() : LeadRunner::EnteredOther(zone);
}

void Ichika::EnteredJumpZone() {
  if (level != kFreeFall && level != kEnigmaticEncounter) return;
  MusicManager& music = *MusicManager::instance;
  music.FadeOut(music.currentMusic, 0.5f);
  music.FadeIn(level == kFreeFall ? Track::neonRunner : Track::evilTechnologyGameMenu, 1);
}

void Ichika::InfinityHit(Object& villain) {
  // Testing the flag also clears it, so it must be set again before another hit can count. The
  // villain is hidden exactly when the count goes from 4 to 5.
  if (std::exchange(infinityCanBeHit, false) && ++infinityHits == kHitsToWin) villain.Hide();
}

void Ichika::KeyTouched() {
  if (level == kRescueRaid && fakeKizunaBow75) fakeKizunaBow75->Show();
}

void Ichika::Cleared() {
  if (level == kIchikasEscape) Gd().kizunaBow = true;
  if (Among(level, {67, 74, 76, 77, 97})) GripDragon();
  // The partner is told before the base call announces the clear.
  if (doublesLevel && Zorine2::instance) Zorine2::instance->GotKey();
  LeadRunner::Cleared();
}

void Ichika::Died() {
  if (doublesLevel && Zorine2::instance) Zorine2::instance->HitEnemy();
  if (level == kFinalLevel) SoundManager::instance->StopHeartBeat();
  LeadRunner::Died();
}

}  // namespace nivalune
