/*
 * Leads from the shared buttons to other scenes, by way of LeaveFor, which a subclass can extend
 * with its own closing steps.
 */
#include "frontend/options/extras_buttons.h"

#include "core/audio/sound_manager.h"
#include "core/game_control.h"
#include "core/navigation/change_scene.h"

namespace nivalune {

void ExtrasButtons::ReplayIntroButtonPressed() {
  // Set before the scene change is requested.
  Gc().replayIntroButtonPressed = true;
  LeaveFor("Intro");
}

void ExtrasButtons::LeaveFor(std::string_view scene) {
  PlaySound(Sound::buttonPress);
  ChangeScene::LoadScene(scene);
}

Routine ExtrasButtons::ClearAtEndOfFrame(bool& flag) {
  co_await EndOfFrame();
  flag = false;
}

}  // namespace nivalune
