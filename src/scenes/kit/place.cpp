/*
 * Turns a Place into a widget's position, pivot, anchors and size, settling width and height
 * separately.
 */
#include "scenes/kit/place.h"

namespace nivalune {
namespace {

Vec2 Shares(Align align) { return {HorizontalShare(align), VerticalShare(align)}; }

}  // namespace

Widget& SetPlace(Object& object, const Place& place, Vec2 naturalSize) {
  Widget& widget = Widget::Of(object);
  object.position = {place.x, place.y};
  widget.pivot = Shares(place.pivot);
  widget.SetAnchor(Shares(place.anchor));
  widget.size = {place.width, place.height};
  for (float Vec2::*axis : {&Vec2::x, &Vec2::y}) {
    if (widget.size.*axis == 0) {
      widget.size.*axis = naturalSize.*axis;
    } else if (widget.size.*axis < 0) {
      // Anchors at both edges make the size a difference from the parent's: -20 leaves 20 pixels
      // less.
      widget.anchorMin.*axis = 0;
      widget.anchorMax.*axis = 1;
    }
  }
  return widget;
}

}  // namespace nivalune
