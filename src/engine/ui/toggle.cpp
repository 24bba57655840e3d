/*
 * Switches toggles on and off and keeps a group to one at most. Changes of state go through
 * Toggle::Change, and the group looks up its active toggle afresh instead of storing it.
 */
#include "engine/ui/toggle.h"

namespace nivalune {

void ToggleGroup::Add(Toggle& toggle) {
  // The toggle already on wins over the newcomer.
  if (Active()) toggle.SetOnQuietly(false);
  toggle.group_ = this;
  toggles_.emplace_back(toggle);
}

Toggle* ToggleGroup::Active() const {
  for (Toggle* toggle : toggles_) {
    if (toggle && toggle->isOn()) return toggle;
  }
  return nullptr;
}

void ToggleGroup::SwitchAllOff() {
  if (Toggle* active = Active()) active->SetOn(false);
}

void Toggle::Affect(WidgetState& state) const {
  Pressable::Affect(state);
  if (on_ && !state.look) state.look = onSprite;
}

void Toggle::Click() {
  if (!on_ || !group_ || group_->allowNone) SetOn(!on_);
}

void Toggle::Change(bool on, bool tell) {
  if (mark) mark->SetActive(on);
  if (on == on_) return;
  // Looked up before on_ is set, or the search might find this toggle itself. Switching the
  // previous one off looks up nothing, so the recursion ends there.
  Toggle* previous = on && group_ ? group_->Active() : nullptr;
  on_ = on;
  if (previous) previous->Change(false, tell);
  if (tell) Call(onChange, on_);
}

}  // namespace nivalune
