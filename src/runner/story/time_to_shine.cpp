// Levels 92 and 94: Vada gives the heroine the shine, and she puts it to use.
#include "core/audio/sound_manager.h"
#include "core/effects/fades.h"
#include "core/game_control.h"
#include "engine/ui/text.h"
#include "runner/flow/run_manager.h"
#include "runner/story/scripts.h"
#include "runner/story/time_distortion.h"

namespace nivalune {
namespace {

// He comes and goes behind a flood of moonlight.
Routine VadasGift(LeadRunner& zorine) {
  // One length for the three stages: the flood rises, it recedes from Vada, and it covers his
  // leaving while the heroine shines for the first time.
  constexpr double kFloodTime = 2.6;
  RunManager& run = *RunManager::instance;
  auto& moonlight = run.vadaPanel->Need<FadeImage>();
  run.vadaPanel->Show();
  run.vada->Show();
  PlaySound(Sound::magicChime);
  co_await Pause(kFloodTime);
  moonlight.ReverseFade();
  co_await Pause(kFloodTime);
  moonlight.SetEnabled(false);
  run.vada->Hide();
  moonlight.SetEnabled(true);
  // The permission comes before the first shine and stays, so the player can use it from here on.
  zorine.canShine = true;
  zorine.Shine();
  co_await Pause(kFloodTime);
  run.vadaPanel->Hide();
}

Routine ExplainShine(const LeadRunner& zorine) {
  Text& tip = *RunManager::instance->tipText;
  if (Gc().IsDesktop()) tip.text = "Jump, then click or press space to shine invincible for 1 sec!";
  if (Gc().IsTouch()) tip.text = "Jump, then tap to shine invincible for 1 sec!";
  // The text is set even when the tip is not shown; a runner who is dead or has the key gets no
  // tip.
  if (zorine.dead || zorine.gotKey) co_return;
  tip.object().Show();
  co_await Pause(7);
  tip.object().Hide();
}

}  // namespace

// The gift is awaited before the tip, so she can already shine when told how. The later remarks
// hang on places.
Routine TimeToShine(LeadRunner& zorine) {
  co_await Arrive();
  co_await Remark(kHeroine, "Huh!? ...All alone again?",
                  {.typing = kShortTypeTime, .delay = 1, .hold = 2.2});
  co_await Pause(0.5);
  co_await VadasGift(zorine);
  co_await Remark(kHeroine, "Woah!?", {.hold = 2});
  co_await Pause(1);
  co_await ExplainShine(zorine);

  co_await RunnerReaches(57);
  co_await Remark(kHeroine, "Sweet!", {.hold = 1.7});
  co_await RunnerReaches(79);
  co_await Remark(kHeroine, "Wait till Ichika sees this!", {.hold = 2.4});
}

// Hands on Arrive's own routine, as this level has nothing to add to it.
Routine RiseAndShine(LeadRunner&) { return Arrive(); }

}  // namespace nivalune
