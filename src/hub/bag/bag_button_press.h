#pragma once

#include "core/links.h"

namespace nivalune {

// Opens and closes the bag and its help. It sits on the controller's "LevelManager".
class BagButtonPress : public Behaviour, public BagLink {
 public:
  Ref<Object> bagPanel, helpButton, helpPanel;

  void OnCreate() override { BagLink::current.Register(*this); }
  // A new game clears the controller's flags behind the bag's back.
  void OnSceneLoaded(const std::string& name) override;

  void BagButtonPressed(bool playSound);
  void CloseBag() override { SetOpen(false); }
  void HelpButtonPressed();

 private:
  void SetOpen(bool open);
  void SetHelpOpen(bool open);
};

}  // namespace nivalune
