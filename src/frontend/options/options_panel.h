#pragma once

#include "engine/scene/behaviour.h"

namespace nivalune {

class Text;

// The settings. They change the record at once; whoever closes the panel saves it.
class OptionsPanel : public Behaviour {
 public:
  static constexpr int kPressesForNewGame = 10;

  // Two buttons in one place: each shows while the setting is as it says, and reverses it.
  struct Switch {
    Ref<Object> onButton, offButton;
  };

  Switch music, soundEffects;
  // Only on touch devices.
  Switch vibration, sixtyFPS;
  // Only on desktops, under the new-game button.
  Ref<Text> newGameHint;
  int nPresses = 0;

  void SetMusic(bool on);
  void SetSoundEffects(bool on);
  void SetVibration(bool on);
  void SetSixtyFPS(bool on);
  void NewGameButtonPressed();

  void OnEnable() override;

 private:
  void Change(bool& setting, bool on);
  void Refresh();
};

std::string VersionLine();

}  // namespace nivalune
