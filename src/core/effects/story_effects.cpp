/*
 * Runs two timed effects that begin anew at each showing. The clock's dials turn while a routine
 * waits, fades the group and hides it; the television starts white, hands over to its Animator and
 * ends black.
 */
#include "core/effects/story_effects.h"

#include "core/audio/sound_manager.h"
#include "core/effects/fades.h"
#include "core/effects/paint.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"

namespace nivalune {
namespace {

// Degrees a second, so a dial makes a full turn in 1.2 s.
constexpr float kDialSpeed = 300;
constexpr int kFaceChild = 1;
constexpr int kSecondDialChild = 2;

}  // namespace

void ClockFace::OnEnable() { StartRoutine(FadeAway()); }

void ClockFace::OnFrame() {
  const float degrees = kDialSpeed * engine().clock.delta();
  object().rotation += degrees;
  object().parent()->children().at(kSecondDialChild)->rotation -= degrees;
}

Routine ClockFace::FadeAway() {
  Object& group = *object().parent();
  FadeImage& groupFade = group.Need<FadeImage>();
  co_await Seconds(object().Need<FadeImage>().duration);
  groupFade.SetEnabled(true);
  // The extra 0.1 s lets the group's fade run its full length before it is switched off.
  co_await Seconds(groupFade.duration + 0.1f);
  groupFade.SetEnabled(false);
  group.Hide();
  // The next showing starts from full colour.
  PaintOf(group) = PaintOf(object()) = PaintOf(*group.children().at(kFaceChild)) = kWhite;
}

void TVOff::OnEnable() {
  PaintOf(object()) = kWhite;
  PlaySound(Sound::shutDown);
  StartRoutine(SwitchOff());
}

Routine TVOff::SwitchOff() {
  co_await EndOfFrame();
  object().Need<Animator>().SetEnabled(true);
  flare->Show();
}

void TVOff::TVBlack() {
  // With the Animator off, its animation cannot paint over the black, and the next showing can
  // enable it again.
  object().Need<Animator>().SetEnabled(false);
  PaintOf(object()) = kBlack;
  flare->Hide();
}

}  // namespace nivalune
