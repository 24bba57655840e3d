#pragma once

#include "core/links.h"
#include "frontend/options/extras_buttons.h"

namespace nivalune {

// Opens and closes the options over the hub, and carries their buttons that lead elsewhere.
class OptionsManager : public ExtrasButtons, public OptionsLink {
 public:
  static inline Ref<OptionsManager> instance;

  Ref<Object> optionsPanel;

  void OpenOptionsPanel() override;
  void OptionsPanelClosed() override;
  void OptionsPanelClosedClearData();
  static void QuitButtonPressed();

  void OnCreate() override;

 private:
  void LeaveFor(std::string_view scene) override;
  void Close();
};

}  // namespace nivalune
