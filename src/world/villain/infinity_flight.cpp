// Infinity's way through the final level: three flights of stairs, and a leap off the end.
#include <span>

#include "core/audio/sound_manager.h"
#include "core/effects/blinks.h"
#include "core/game_control.h"
#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "runner/flow/run_manager.h"
#include "runner/ichika.h"
#include "runner/story/time_distortion.h"
#include "runner/zorine2.h"
#include "world/script.h"
#include "world/villain/run_infinity.h"

namespace nivalune {
namespace {

// One flight of stairs as data for RunBlock, which holds it by reference through the whole run, so
// it must outlive the routine. The constants below do.
struct Block {
  // The group of the level's enemies that she wakes, if any.
  const char* guards;
  // In running order, since RunBlock waits for one before it looks at the next. The first also
  // gives the way she sets off, so the list must not be empty.
  std::span<const Mark> jumps;
  // She teleports from there to behind the next barrier.
  Mark end;
  // Four units beyond `end` in the way she runs: in block 2 from 101.5 on to 97.5.
  Vec2 refuge;
};

// Between 123 and 125 she turns round at a wall, so the later marks count on the way back.
constexpr Mark kBlock2Jumps[] = {{111, true},  {115, true},  {119, true}, {123, true},
                                 {125, false}, {121, false}, {117, false}};
constexpr Mark kBlock3Jumps[] = {{79, false}, {75, false}, {71, false}, {67, false},
                                 {65, true},  {69, true},  {73, true}};
constexpr Mark kBlock4Jumps[] = {{111, true}, {115, true}, {119, true}, {123, true}};

constexpr Block kBlock2{nullptr, kBlock2Jumps, {101.5f, false}, {97.5f, 12}};
constexpr Block kBlock3{"Level100Walkers", kBlock3Jumps, {82.5f, true}, {86.5f, 26}};
constexpr Block kBlock4{"Level100Spikeys", kBlock4Jumps, {132.5f, true}, {136.5f, 34}};

void SetOff(RunInfinity& infinity, const char* guards, bool right, float speed) {
  if (guards) RunManager::instance->levelObject->Child(guards).Show();
  infinity.sprite->order = RunInfinity::kInFront;
  infinity.Face(right);
  // Teleport leaves this set, and as long as it is, neither a fall nor a gait is shown.
  infinity.attacking = false;
  // Comes after Face, because the sign of her speed is taken from the way she faces.
  infinity.StartRunning(speed);
}

// She passes a mark only while running its way.
Routine Passes(const RunInfinity& infinity, Mark mark) {
  co_await When(
      [&] { return infinity.runningRight == mark.right && mark.PassedBy(infinity.Position()); });
}

Routine Teleport(RunInfinity& infinity, Vec2 place) {
  // Stop shows the idle pose, so it has to come before Attack or it would replace the attack pose.
  infinity.Stop();
  infinity.Attack();
  FadeOut(infinity.object());
  PlaySound(Sound::swirlDown);
  co_await Pause(1.1);
  infinity.AppearAt(place);
}

Routine RunBlock(RunInfinity& infinity, const Block& block) {
  SetOff(infinity, block.guards, block.jumps.front().right, kRunSpeed);
  for (const Mark point : block.jumps) {
    co_await Passes(infinity, point);
    // Takes effect in the first physics step that finds her grounded, so a mark passed in mid-air
    // still gives a jump.
    infinity.jumpRequest = true;
  }
  co_await Passes(infinity, block.end);
  infinity.sprite->order = RunInfinity::kBehind;
  co_await Teleport(infinity, block.refuge);
}

Routine LastLeap(RunInfinity& infinity) {
  // Out of puff: the girls gain on her all the way.
  SetOff(infinity, "Level100Plants", true, 2.12f);
  infinity.object().Need<BlinkingSprite>().SetEnabled(true);
  co_await Passes(infinity, {RunInfinity::kLeapPoint, true});
  infinity.jumpRequest = true;
  // Full gravity carries her over the edge; from this height on she drifts down slowly.
  co_await When([&] { return infinity.Position().y <= RunInfinity::kFreeFall; });
  infinity.rb->gravityScale = 0.4f;
  // Positive, as she faces right. `originalMoveSpeed` stays at 2.12, which a landing would bring
  // back.
  infinity.moveSpeed = 1.8f;

  co_await WhileDead();
  // One of two conditions for her heart to be enabled; the other is Zorine2's shine.
  Ichika::instance->infinityCanBeHit = true;
  RunManager::instance->ShowLightning();
  SetTimeScale(kSlowMotion);
  co_await When([] { return Gc().currentFinalTime >= 5; });
  Zorine2::instance->fakeKizunaBow100->Show();
  co_await Pause(0.1);
  infinity.sprite->order = RunInfinity::kBehind;
  // Attack leaves the animation's speed alone, whereas Stop would put it back to 1.
  infinity.anim->speed = 0.5f;
  infinity.Attack();
}

}  // namespace

void RunInfinity::GoToBlock2Infinity() { StartRoutine(RunBlock(*this, kBlock2)); }
void RunInfinity::GoToBlock3Infinity() { StartRoutine(RunBlock(*this, kBlock3)); }
void RunInfinity::GoToBlock4Infinity() { StartRoutine(RunBlock(*this, kBlock4)); }
void RunInfinity::LastLeapInfinity() { StartRoutine(LastLeap(*this)); }

}  // namespace nivalune
