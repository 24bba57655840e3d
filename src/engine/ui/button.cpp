/*
 * Shows the state of a press by changing the WidgetState that is handed down to the picture and
 * the children.
 */
#include "engine/ui/button.h"

namespace nivalune {
namespace {

constexpr Color kHeldTint{0.88f, 0.88f, 0.92f, 1};

}  // namespace

void Pressable::SetHeld(bool held) {
  held_ = held;
  Call(held ? onPress : onRelease);
}

void Pressable::Sink(WidgetState& state) const {
  state.toScreen.origin = state.toScreen.Point({0, -sink});
}

void Pressable::Affect(WidgetState& state) const {
  if (!interactable) {
    state.greyed = true;
    state.look = disabledSprite;
  } else if (held_ && pressedSprite) {
    state.look = pressedSprite;
  } else if (held_ && sink > 0) {
    state.tint = state.tint * kHeldTint;
    Sink(state);
  }
}

// Only for the pressed picture, which stays in place while its children go down. Without it,
// Affect has already lowered the matrix that they inherit, and they would sink twice.
void Pressable::AffectChildren(WidgetState& state) const {
  if (interactable && held_ && pressedSprite) Sink(state);
}

}  // namespace nivalune
