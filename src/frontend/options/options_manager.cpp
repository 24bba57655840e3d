/*
 * Shows and hides the options over the hub and keeps Gc().optionsPanelActive in step. A button
 * that leads elsewhere goes through Close first, which hides the panel and saves, and then through
 * the base class's sound and scene change.
 */
#include "frontend/options/options_manager.h"

#include "core/audio/sound_manager.h"
#include "core/game_control.h"
#include "core/navigation/change_scene.h"
#include "engine/scene/object.h"

namespace nivalune {

void OptionsManager::OnCreate() {
  instance = this;
  OptionsLink::current.Register(*this);
}

void OptionsManager::OpenOptionsPanel() {
  PlaySound(Sound::openPanel);
  optionsPanel->Show();
  Gc().optionsPanelActive = true;
}

void OptionsManager::OptionsPanelClosed() {
  PlaySound(Sound::closePanel);
  Close();
}

void OptionsManager::OptionsPanelClosedClearData() {
  PlaySound(Sound::closePanel);
  optionsPanel->Hide();
  // Unlike Close, this way out saves nothing and clears the flag at once.
  Gc().optionsPanelActive = false;
  ChangeScene::LoadScene("Intro");
}

void OptionsManager::QuitButtonPressed() {
  Gc().Save();
  QuitGame::DoQuit();
}

void OptionsManager::LeaveFor(std::string_view scene) {
  Close();
  ExtrasButtons::LeaveFor(scene);
}

void OptionsManager::Close() {
  optionsPanel->Hide();
  Gc().Save();
  StartRoutine(ClearAtEndOfFrame(Gc().optionsPanelActive));
}

}  // namespace nivalune
