/*
 * Works out a widget's rectangle from its anchors and its parent, and lets groups and clips alter
 * the state handed down. Where the anchors differ, LocalRect asks for the parent's rectangle, so
 * the sum may climb several levels.
 */
#include "engine/ui/widget.h"

namespace nivalune {

Widget& Widget::Of(Object& object) {
  if (const Widget* known = On(object)) return const_cast<Widget&>(*known);
  Widget* widget = object.Get<Widget>();
  if (!widget) widget = &object.Add<Widget>();
  object.anchor = widget;
  return *widget;
}

void Widget::FillParent(float margin) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  // A margin of 10 gives a size of -20, so a parent 200 wide leaves 180.
  size = Vec2{margin, margin} * -2;
}

Rect Widget::LocalRect() const {
  Vec2 extent = size;
  if (anchorMin != anchorMax) extent += ParentRect().Size().Scaled(anchorMax - anchorMin);
  // The pivot lies at the origin: 180 wide with a pivot of 0.5 runs from -90 to 90.
  const Vec2 min = -extent.Scaled(pivot);
  return {min, min + extent};
}

Vec2 Widget::AnchorPoint() const {
  const Rect parent = ParentRect();
  return parent.min + parent.Size().Scaled(anchorMin + (anchorMax - anchorMin).Scaled(pivot));
}

Rect Widget::ParentRect() const {
  const Widget* parent = object().parent() ? On(*object().parent()) : nullptr;
  return parent ? parent->LocalRect() : Rect{};
}

void WidgetGroup::Affect(WidgetState& state) const {
  // Values are only multiplied or masked, so an inner group cannot undo the lock of an outer one.
  state.tint.a *= Clamp01(alpha);
  state.interactable &= interactable;
  state.blocksPresses &= blocksPresses && alpha > 0;
}

void WidgetClip::AffectChildren(WidgetState& state) const {
  state.clip = state.clip.Clipped(state.toScreen.Bounds(widget().LocalRect()));
}

}  // namespace nivalune
