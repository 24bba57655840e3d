#pragma once

#include <functional>

#include "engine/input/key.h"
#include "engine/ui/widget.h"

namespace nivalune {

using Action = std::function<void()>;

// A widget that can be pressed: what buttons, toggles and drop-down lists have in common. One that
// is not interactable turns grey and swallows presses; one that is disabled lets them through.
class Pressable : public WidgetPart {
 public:
  bool interactable = true;
  Action onPress;
  // When the press ends, wherever and however it does.
  Action onRelease;
  // Each clicks it, as long as nothing covers it.
  std::vector<Key> shortcuts;

  // Stand in for the picture of the Image on the same object. Without them it is darkened.
  Sprite pressedSprite;
  Sprite disabledSprite;
  // How far it goes down while it is held. With 0 it does not darken either.
  float sink = 4;

  bool held() const { return held_; }

  void Affect(WidgetState& state) const override;
  void AffectChildren(WidgetState& state) const override;
  bool TakesPresses() const override { return true; }

 protected:
  // Calls a copy, since a handler may replace itself.
  template <class... Arguments>
  static void Call(std::function<void(Arguments...)> handler, Arguments... arguments) {
    if (handler) handler(arguments...);
  }

 private:
  friend class WidgetEvents;

  virtual void Click() = 0;
  void SetHeld(bool held);
  void Sink(WidgetState& state) const;

  bool held_ = false;
};

class Button : public Pressable {
 public:
  // When a press that began on it ends on it.
  Action onClick;

 private:
  void Click() override { Call(onClick); }
};

}  // namespace nivalune
