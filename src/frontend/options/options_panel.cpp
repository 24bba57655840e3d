/*
 * Writes each setting into the game record as soon as its button is pressed, then redraws the
 * panel from that record. The setters share one path: Change stores the value, plays the toggle
 * sound and calls Refresh, after which the setter adds whatever its own setting needs, such as a
 * new frame rate. The new-game button works apart from them, by counting presses.
 */
#include "frontend/options/options_panel.h"

#include <fmt/core.h>

#include "core/audio/music_manager.h"
#include "core/audio/sound_manager.h"
#include "core/game_control.h"
#include "core/tables/tunables.h"
#include "engine/platform/services.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "frontend/options/options_manager.h"

namespace nivalune {

namespace {

void ShowSwitch(const OptionsPanel::Switch& buttons, bool on) {
  buttons.onButton->SetActive(on);
  buttons.offButton->SetActive(!on);
}

}  // namespace

std::string VersionLine() { return fmt::format("ver. {}", kAppVersion); }

void OptionsPanel::OnEnable() {
  // The count starts again with every enabling, so presses left over from an earlier visit don't
  // add up towards erasing the record.
  nPresses = 0;
  Refresh();
}

void OptionsPanel::SetMusic(bool on) {
  Change(Gd().music, on);
  on ? MusicManager::instance->TurnedMusicOn() : MusicManager::instance->TurnedMusicOff();
}

void OptionsPanel::SetSoundEffects(bool on) { Change(Gd().soundEffects, on); }

void OptionsPanel::SetVibration(bool on) {
  Change(Gd().vibration, on);
  if (on) GetServices().device.Vibrate();
}

void OptionsPanel::SetSixtyFPS(bool on) {
  Change(Gd().sixtyFPS, on);
  Gc().ApplyFrameRate();
}

void OptionsPanel::NewGameButtonPressed() {
  // With a limit of 10, presses 1 to 9 only lower the number in the hint; the tenth falls through
  // and clears the data.
  if (++nPresses < kPressesForNewGame) return Refresh();
  Gc().ClearDataAndStartNewGame();
  if (OptionsManager::instance) OptionsManager::instance->OptionsPanelClosedClearData();
}

void OptionsPanel::Change(bool& setting, bool on) {
  setting = on;
  // After the change, so that switching the effects off is silent and switching them on is not.
  PlaySound(Sound::toggleButton);
  Refresh();
}

void OptionsPanel::Refresh() {
  ShowSwitch(music, Gd().music);
  ShowSwitch(soundEffects, Gd().soundEffects);
  if (Gc().IsTouch()) {
    ShowSwitch(vibration, Gd().vibration);
    ShowSwitch(sixtyFPS, Gd().sixtyFPS);
    return;
  }
  const int left = kPressesForNewGame - nPresses;
  newGameHint->text = left == 1 ? "Press once more to erase all progress"
                                : fmt::format("Press {} times to erase all progress", left);
}

}  // namespace nivalune
