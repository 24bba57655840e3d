/*
 * Holds the pieces that several level scripts share: an opening exchange, a closing one, and an
 * entrance by teleport. They are coroutines, so a script awaits them and goes on when the last
 * step is done.
 */
#include "world/dragon/dragon_scripts.h"

#include "core/audio/sound_manager.h"
#include "core/effects/fades.h"
#include "engine/engine.h"

namespace nivalune {

// The greeting is taken by value, so the coroutine keeps its own copy of the pair while it is
// suspended.
Routine Greet(Exchange greeting) {
  co_await LevelOpened();
  co_await Say(kZadov, greeting.opening, {.typing = kShortTypeTime, .delay = 5, .hold = 2});
  co_await Say(kHeroine, greeting.answer, {.hold = 1.5});
  HideBubble();
}

Routine Acknowledge(RunDragon& zadov, const char* answer) {
  zadov.Duck();
  co_await Say(kHeroine, answer, {.typing = kShortTypeTime, .hold = 1.5});
  HideBubble();
  zadov.PlanToLeave();
}

Routine TeleportIn(Runner& runner, Object& bow) {
  engine().clock.timeScale = kSlowMotion;
  bow.Show();
  FadeIn(bow);
  FadeIn(runner.object());
  PlaySound(Sound::swirlDown);
  co_await Pause(1);
  // The time scale belongs to the engine's clock, not to this script, so it has to be set back
  // before the script goes on.
  engine().clock.timeScale = 1;
  runner.teleportStatus = kTeleported;
  // A press made before she was there is not a jump.
  runner.doJumpRequest = false;
  bow.Need<FadeInSprite>().SetEnabled(false);
  bow.Hide();
}

}  // namespace nivalune
