// Level 100, from where Zadov has left them: the theft of the bow, and the chase through the
// castle.
#include <algorithm>

#include "core/audio/sound_manager.h"
#include "core/game_control.h"
#include "core/links.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/physics.h"
#include "runner/flow/run_manager.h"
#include "runner/ichika.h"
#include "runner/story/scripts.h"
#include "runner/story/time_distortion.h"
#include "runner/tags.h"
#include "runner/zorine2.h"
#include "world/villain/run_infinity.h"

namespace nivalune {
namespace {

constexpr int kDesktopCountdown = 143000;
constexpr int kTouchCountdown = 148000;
constexpr int kBehindHeroine = 4;
constexpr int kBeforeHeroine = 6;

Routine Farewell() {
  co_await Say(kIchika, "Zadov... He was faithful to the end. Aw...",
               {.typing = kTypeTime, .hold = 3.2});
  co_await Say(kHeroine, "Goodbye Zadov! I will shine bright for you!", {.hold = 3.2});
  co_await Say(kHeroine, "...Ichika, listen!", {.typing = kShortTypeTime, .hold = 1.8});
  co_await Say(kHeroine, "Everyone's free now and I know my friend!",
               {.typing = kTypeTime, .hold = 3.2});
  co_await Say(kHeroine, "It's you Ichika! You and me!", {.hold = 2.5});
  co_await Say(kIchika, "Zorine! Do it now!", {.typing = kShortTypeTime, .hold = 2.5});
  co_await Say(kIchika, "Kizuna link us and the bow will fully charge!",
               {.typing = kTypeTime, .hold = 3.5});
  co_await Say(kIchika, "We can all finally get out of here!", {.hold = 3});
  co_await Remark(kHeroine, "OK! Here we go!", {.typing = kShortTypeTime, .hold = 2.5});
}

// Runs once, during the theft. The clock set here is paused by TimeAnomaly in each flashback, and
// when it reaches 0 it ends the wait in WaitForTeleport.
void StartCountdown() {
  GameControl& gc = Gc();
  gc.currentFinalTime = gc.IsDesktop() ? kDesktopCountdown : kTouchCountdown;
  gc.finalClockOn = true;
  TopBar& bar = *TopBar::current;
  bar.kizunaBowOverlay->Show();
  const std::vector<Object*>& clocks = bar.maraTimes->children();
  // The clocks are picked by child index, so maraTimes needs at least five children, in this
  // order.
  clocks[0]->Hide();
  clocks[3]->Show();
  clocks[4]->Show();
  bar.maraTimes->Show();
}

// The switch works on whole layers and outlives the call, so a true must be followed by a false,
// or Infinity would go on passing through both girls.
void LetInfinityPass(bool pass) {
  for (const int girl : {kIchikaLayer, kZorineLayer}) {
    physics().IgnoreLayers(girl, kInfinityLayer, pass);
  }
}

// Standing at the barrier she would take her idle pose again in every step.
Routine HoldBowUp(Zorine2& heroine) {
  // It has no end of its own: whoever starts it must keep the handle and stop it.
  for (;; co_await NextPhysicsStep()) heroine.RaiseBow();
}

// Plays the theft in slow motion: Infinity vanishes, appears at x 98.5, takes the bow and comes
// back at 102.5. The time scale, the shine, the layers and her sprite order are changed for the
// scene and put back on the way, so those steps must stay paired.
Routine StealBow(Ichika& ichika, Zorine2& heroine, RunInfinity& infinity) {
  Object& bow = *heroine.fakeKizunaBow100;
  SetTimeScale(kSlowMotion);
  ichika.sprite->order = kBehindHeroine;
  RoutineHandle raised = heroine.StartRoutine(HoldBowUp(heroine));
  co_await Pause(0.3);
  PlaySound(Sound::kotoHit);
  co_await Pause(0.1);

  infinity.Attack();
  FadeOut(infinity.object());
  PlaySound(Sound::swirlDown);
  StartCountdown();
  heroine.canShine = false;
  co_await Pause(1.1);

  // Contact goes off before she appears at 98.5 and comes back only after she is at 102.5, so no
  // collision pushes her or the girls about meanwhile.
  LetInfinityPass(true);
  infinity.sprite->order = RunInfinity::kInFront;
  infinity.AppearAt({98.5f, -2});
  co_await Pause(1.1);

  // Must stop before DefaultStance, or the loop would raise the bow again in the next physics
  // step.
  raised.Stop();
  infinity.Attack();
  bow.SetParent(infinity.object());
  FadeOut(infinity.object());
  FadeOut(bow);
  PlaySound(Sound::chaChing);
  co_await Pause(0.3);
  PlaySound(Sound::swirlDown);
  co_await Pause(0.8);

  heroine.DefaultStance();
  heroine.canShine = true;
  infinity.AppearAt({102.5f, -2});
  LetInfinityPass(false);
  FadeIn(bow);
  co_await Pause(1.1);

  bow.Hide();
  infinity.sprite->order = RunInfinity::kBehind;
  SetTimeScale(1);
}

Routine Boast() {
  co_await Say(kInfinity, "Yoink! Thanks for charging it for me!",
               {.typing = kTypeTime, .hold = 2.7});
  co_await Say(kInfinity, "And now if you don't mind - ", {.hold = 2});
  co_await Say(kInfinity, "I'm off to destroy the world!", {.hold = 2.7});
  co_await Remark(kInfinity, "Later suckers! Bwahaha!", {.hold = 2.8});
}

// She makes off, time throws all three back, and she raises her staff as the heroine closes in.
Routine ChaseIntoPast(int blockNum, Ichika& ichika, RunInfinity& infinity) {
  // blockNum is also the number of hits to wait for. The count runs on from chase to chase, so
  // block 3 ends with the third hit in all.
  co_await WhileDead();
  infinity.TurnAround();
  infinity.StartRunning(kRunSpeed);
  co_await Pause(0.05);
  ichika.sprite->order = kBeforeHeroine;
  ichika.timeCo = ichika.StartRoutine(TimeAnomaly(blockNum));
  co_await When([&] {
    // Only the horizontal gap counts: with Infinity at -34.5 she attacks once the heroine is at
    // -35.5. A hit before that also ends the wait, and then the attack is skipped.
    const Vec2 apart = infinity.Position() - Zorine2::instance->Position();
    return ichika.infinityHits >= blockNum || std::fabs(apart.x) <= 1;
  });
  if (ichika.infinityHits < blockNum) infinity.Attack();
  // Returns at the hit itself, when TimeAnomaly has still to bring them back to the castle, so the
  // caller next waits for a place there.
  co_await When([&] { return ichika.infinityHits >= blockNum; });
}

Routine TauntAtSecondBlock() {
  co_await Say(kInfinity, "Beautiful bow this. And in just a few minutes...",
               {.typing = kLongTypeTime, .hold = 3.5});
  co_await Say(kIchika, "You'll know what losing tastes like!", {.typing = kTypeTime, .hold = 3});
  co_await Remark(kInfinity, "Bwahahahaha! In your dreams suckers!", {.hold = 3});
}

Routine TauntAtThirdBlock(Ichika& ichika) {
  co_await Say(kInfinity, "Ten years of struggle, all to fail now!", {.hold = 3});
  co_await Say(kInfinity, "How does it feel girls?!", {.typing = kShortTypeTime, .hold = 2.2});
  ichika.sprite->order = kBehindHeroine;
  co_await Say(kHeroine, "Pride comes before a fall! Believe it!",
               {.typing = kTypeTime, .hold = 3});
  co_await Remark(kInfinity, "Bwahahahaha! That all you got? You're nothing!", {.hold = 3});
}

Routine TauntAtFourthBlock(Ichika& ichika) {
  ichika.sprite->order = kBehindHeroine;
  co_await Say(kHeroine, "You're running out of castle Infinity!", {.hold = 2.8});
  co_await Say(kInfinity, "And you're running out of time!", {.hold = 2.5});
  co_await Remark(kInfinity, "You were so close too! What a pity! Bwahaha!", {.hold = 3.2});
}

Routine LastLeap(Ichika& ichika, const Zorine2& heroine) {
  co_await RunnerReaches(165.5f);
  co_await Say(kHeroine, "What's wrong Infinity? Out of puff?", {.hold = 2.8});
  co_await Say(kIchika, "GG bad girl. It's over! Aw!", {.typing = kShortTypeTime, .hold = 2.5});
  co_await Say(kInfinity, "All or nothing ay?", {.hold = 2.5});
  co_await Remark(kInfinity, "I choose ALL!", {.hold = 2.2});
  co_await RunnerReaches(RunInfinity::kLeapPoint);
  // Not awaited, so the wait for the fall starts while she is still speaking.
  ichika.StartRoutine(Remark(kHeroine, "So do I.", {.hold = 1.5}));

  // The heroine must be the first to reach her.
  co_await When([&] { return !ichika.dead && ichika.Position().y <= RunInfinity::kFreeFall; });
  // Checked once, as Ichika drops to kFreeFall; being level with the heroine counts as being below
  // her.
  if (ichika.Position().y <= heroine.Position().y) ichika.rb->gravityScale = 0.9f;
}

// One step of it. They stop once either is under the sea, unless Ichika has died; a girl who has
// died falls as her death takes her.
void Sink(const Ichika& ichika, const Zorine2& heroine) {
  constexpr float kSinkSpeed = -1.8f;
  constexpr float kSeaLevel = -4;
  // The lower girl decides for both: at heights -3.9 and -4.1 the minimum is -4.1, below -4, so
  // both stop. If Ichika has died, the heroine sinks on at -1.8.
  const bool under = std::min(ichika.Position().y, heroine.Position().y) < kSeaLevel;
  for (Runner* girl : RunnersPresent()) {
    if (girl->dead) continue;
    girl->Halt();
    girl->rb->kinematic = true;
    girl->rb->velocity.y = under && !ichika.dead ? 0 : kSinkSpeed;
    // Neither falling nor able to jump.
    girl->maxFallSpeed = -INFINITY;
    girl->grounded = girl->doJump = false;
  }
}

// With the bow won back they sink until the countdown ends, and then it takes them home.
Routine WaitForTeleport(Ichika& ichika, Zorine2& heroine) {
  Object& bow = *heroine.fakeKizunaBow100;
  Object& lightPanel = *RunManager::instance->lightPanel;
  bow.SetParent(heroine.object());
  PlaySound(Sound::chaChing);
  heroine.RaiseBow();
  lightPanel.children()[0]->Show();
  lightPanel.Show();
  SetTimeScale(kSlowMotion);

  // Sink is applied again in each physics step. Only the countdown ends this loop, so the clock
  // has to be running, which TimeAnomaly sees to when it unpauses it.
  for (; Gc().currentFinalTime > 0; co_await NextPhysicsStep()) Sink(ichika, heroine);

  SoundManager::instance->StopHeartBeat();
  PlaySound(Sound::swirlDown);
  heroine.EndShine();
  for (Object* figure : {&ichika.object(), &heroine.object(), &bow}) FadeOut(*figure);
  co_await Pause(2);
  // The title of the clear takes its place.
  TopBar::current->maraTimes->Hide();
  TopBar::current->kizunaBowOverlay->Hide();
  // With Ichika dead the teleport has still played, but GotKey is not called.
  if (ichika.dead) co_return;
  SetTimeScale(0.7f);
  ichika.GotKey();
}

}  // namespace

// Awaits the scenes strictly in turn: the theft, four chases, the leap and the teleport. Progress
// lies in ichika.infinityHits, which TimeAnomaly watches as well. The runner passed in is not
// used; the three figures come from their instances.
Routine FinalRun(LeadRunner&) {
  co_await LevelOpenedAndSettled();
  Ichika& ichika = *Ichika::instance;
  Zorine2& heroine = *Zorine2::instance;
  RunInfinity& infinity = *RunInfinity::instance;

  co_await RunnerReaches(44);
  co_await Farewell();
  co_await StealBow(ichika, heroine, infinity);
  co_await Boast();
  co_await ChaseIntoPast(1, ichika, infinity);

  // x alone would not do: the first flashback puts the girls back at (96.41, -2), already left of
  // 101.5, so the mark carries a height too.
  co_await Passes(ichika, {.x = 101.5f, .right = false, .lowest = 11});
  co_await TauntAtSecondBlock();
  co_await ChaseIntoPast(2, ichika, infinity);

  co_await Passes(ichika, {.x = 81.5f, .lowest = 25});
  co_await TauntAtThirdBlock(ichika);
  co_await ChaseIntoPast(3, ichika, infinity);

  co_await Passes(ichika, {.x = 131.5f, .lowest = 33});
  co_await TauntAtFourthBlock(ichika);
  co_await ChaseIntoPast(4, ichika, infinity);

  // Runs beside the wait below, since the winning hit may land at any point of the talk or the
  // leap.
  RoutineHandle leap = ichika.StartRoutine(LastLeap(ichika, heroine));
  co_await When([&] { return !ichika.dead && ichika.infinityHits >= Ichika::kHitsToWin; });
  // Otherwise its remaining lines or the gravity change could still come during the teleport.
  leap.Stop();
  co_await WaitForTeleport(ichika, heroine);
}

}  // namespace nivalune
