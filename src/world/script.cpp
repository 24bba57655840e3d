/*
 * Builds the scripts' waits, talk and fades from a few small routines. Pause counts physics steps
 * and When polls a condition between them; the longer waits build on these. Say awaits its delay,
 * hands the line to the one SpeechBubble and awaits its hold.
 */
#include "world/script.h"

#include "core/effects/fades.h"
#include "runner/lead_runner.h"
#include "world/speech_bubble.h"
#include "world/step_timer.h"

namespace nivalune {
namespace {

constexpr double kSettlingTime = 2;

template <class Wanted, class Opposite>
void StartFade(Object& figure, float seconds) {
  // Switched off first, so that opposite fades do not work on one figure together.
  if (Opposite* opposite = figure.Get<Opposite>()) opposite->SetEnabled(false);
  Wanted* found = figure.Get<Wanted>();
  Wanted& fade = found ? *found : figure.Add<Wanted>();
  fade.duration = seconds;
  fade.SetEnabled(true);
  fade.Reset();
}

}  // namespace

Routine Pause(double seconds) {
  for (int steps = StepsIn(seconds); steps > 0; --steps) co_await NextPhysicsStep();
}

Routine LevelOpened() {
  // One step on, every start step has run, whichever came first.
  co_await NextPhysicsStep();
  co_await When([] { return LeadRunner::present && LeadRunner::present->readyToStart; });
}

Routine LevelOpenedAndSettled() {
  co_await Pause(kSettlingTime);
  co_await LevelOpened();
}

Routine WhileDead() {
  // LeadRunner::present must be set by now; LevelOpened waits for that.
  co_await When([] { return !LeadRunner::present->dead; });
}

Routine Passes(const Runner& runner, Mark mark) {
  // The captures are references, so runner must outlive the wait; mark lives in this routine's own
  // frame.
  co_await When([&] { return !runner.dead && mark.PassedBy(runner.Position()); });
}

Routine RunnerReaches(float x) { co_await Passes(*LeadRunner::present, {x}); }

Routine Say(Speaker speaker, const char* text, Timing timing) {
  co_await Pause(timing.delay);
  SpeechBubble& bubble = *SpeechBubble::instance;
  if (timing.typing > 0) bubble.typeTime = timing.typing;
  bubble.Show(speaker, text);
  // Counted from the line's appearance, not from its last letter: typing 0.7 and hold 1.7 leave
  // the whole line up for about a second.
  co_await Pause(timing.hold);
}

void HideBubble() { SpeechBubble::instance->object().Hide(); }

Routine SilenceWhileDead() {
  if (LeadRunner::present->dead) HideBubble();
  co_await WhileDead();
}

void FadeIn(Object& figure, float seconds) {
  StartFade<FadeInSprite, FadeOutSprite>(figure, seconds);
}

void FadeOut(Object& figure, float seconds) {
  StartFade<FadeOutSprite, FadeInSprite>(figure, seconds);
}

}  // namespace nivalune
