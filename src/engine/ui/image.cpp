/*
 * Draws a sprite, or a plain rectangle if it has none and is `solid`, in a colour made from its
 * own, the widget state's tint and a timed fade. CrossFadeAlpha just records the ends and the
 * start time of a fade; DrawnAlpha works the value out from the clock when asked, so no step per
 * frame is needed.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/graphics/painter.h"

namespace nivalune {
namespace {

constexpr Color kGreyedTint{0.72f, 0.72f, 0.78f, 0.75f};

// The smaller ratio wins, so the whole picture fits: 50 by 50 in 200 by 100 is scaled by 2 and
// centred.
Rect Fitted(const Rect& rect, Vec2 picture) {
  const float scale = std::min(rect.Width() / picture.x, rect.Height() / picture.y);
  return Rect::Around(rect.Centre(), picture * scale);
}

bool HasBorder(Sprite sprite) {
  const auto [left, top, right, bottom] = sprite->border;
  return left + top + right + bottom > 0;
}

}  // namespace

void Image::CrossFadeAlpha(float target, float gameSeconds) {
  // Read before the fields below change, so a fade that interrupts another goes on from the alpha
  // then showing.
  fadeFrom_ = DrawnAlpha();
  fadeTo_ = target;
  fadeSeconds_ = gameSeconds;
  fadeStart_ = engine().clock.time();
}

float Image::DrawnAlpha() const {
  // Also keeps the division below from dividing by zero.
  if (fadeSeconds_ <= 0) return fadeTo_;
  const auto elapsed = static_cast<float>(engine().clock.time() - fadeStart_);
  return Lerp(fadeFrom_, fadeTo_, elapsed / fadeSeconds_);
}

Rect Image::FilledPart() const {
  const float amount = Clamp01(fillAmount);
  // In the order of Side, which indexes it. An amount of 0.25 from the right gives x from 0.75 to
  // 1.
  const Rect parts[] = {{{0, 0}, {amount, 1}},
                        {{1 - amount, 0}, {1, 1}},
                        {{0, 0}, {1, amount}},
                        {{0, 1 - amount}, {1, 1}}};
  return parts[static_cast<int>(fillFrom)];
}

void Image::Draw(Painter& painter, const Rect& rect, const WidgetState& state) {
  Paint paint{color * state.tint, flat, additive};
  paint.color.a *= DrawnAlpha();
  if (paint.color.a <= 0 || !painter.Sees(rect)) return;
  if (state.greyed && !state.look) paint.color = paint.color * kGreyedTint;

  const Sprite shown = state.look ? state.look : sprite;
  const Rect part = FilledPart();
  const Rect filled{rect.min + rect.Size().Scaled(part.min),
                    rect.min + rect.Size().Scaled(part.max)};
  if (!shown) {
    if (solid) painter.FillRect(filled, paint);
  } else if (HasBorder(shown)) {
    // Shrunk rather than cut, so that a bar keeps its round end.
    painter.DrawNineSlice(shown, filled, borderScale, paint);
  } else {
    painter.DrawSpritePart(shown, keepAspect ? Fitted(rect, shown.PixelSize()) : rect, part, paint);
  }
}

}  // namespace nivalune
