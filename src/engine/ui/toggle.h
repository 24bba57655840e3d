#pragma once

#include "engine/ui/button.h"

namespace nivalune {

class Toggle;

// Keeps at most one of its toggles on.
class ToggleGroup : public Behaviour {
 public:
  // Whether the player may switch off the one that is on.
  bool allowNone = false;

  void Add(Toggle& toggle);
  Toggle* Active() const;
  // Calls the handler of the one that was on.
  void SwitchAllOff();
  const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }

 private:
  std::vector<Ref<Toggle>> toggles_;
};

// A widget that each click switches on or off.
class Toggle : public Pressable {
 public:
  // After every change. In a group, the toggle that goes off is told first.
  std::function<void(bool on)> onChange;
  // Stands in for the picture of the Image on the same object while it is on.
  Sprite onSprite;
  // Shown only while it is on.
  Ref<Object> mark;

  bool isOn() const { return on_; }
  void SetOn(bool on) { Change(on, true); }
  // Calls no handlers.
  void SetOnQuietly(bool on) { Change(on, false); }

  void Affect(WidgetState& state) const override;

 private:
  friend class ToggleGroup;

  void Click() override;
  void Change(bool on, bool tell);

  Ref<ToggleGroup> group_;
  bool on_ = false;
};

}  // namespace nivalune
