/*
 * Draws one decoration piece with its glow beneath it, both at the same lean so that they stay
 * together.
 */
#include "scenes/run/scenery/decor_look.h"

#include "engine/engine.h"
#include "scenes/run/scenery/tiling.h"

namespace nivalune {

std::optional<Rect> DecorLook::LocalBounds() const {
  const auto area = [](Sprite sprite) { return sprite.AroundPivot(sprite.WorldSize()); };
  return area(piece_.picture).Joined(area(piece_.glow)).Grown(0.1f);
}

void DecorLook::Draw(Painter& painter, const Affine&) {
  const Vec2 at = object().position;
  const float lean = piece_.sways ? WindLean(at, piece_.picture.WorldSize().y) : 0;
  if (piece_.glow) {
    const double phase = engine().clock.time() * 5 + at.x * 3;
    // Stays between 0.6 and 1. The second sine runs 2.7 times as fast, which hides the rhythm, and
    // the position in the phase keeps neighbouring lights out of step.
    const double flicker = 0.8 + 0.13 * std::sin(phase) + 0.07 * std::sin(phase * 2.7);
    DrawLeaning(painter, piece_.glow, {}, lean, {kWhite.WithAlpha(static_cast<float>(flicker))});
  }
  DrawLeaning(painter, piece_.picture, {}, lean, {color_});
}

}  // namespace nivalune
