/*
 * Finds out which widgets are shown and which of them a press would reach. Both searches walk the
 * canvases in drawing order, so in HitAt a later match replaces an earlier one and the topmost
 * remains. From there it climbs the parents for the Pressable and the ScrollView that would react.
 * The other functions convert between an object's space and the screen.
 */
#include "engine/ui/widget_search.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

namespace nivalune {
namespace {

// A finger needs this much; a smaller control reaches out to it, in its own units.
constexpr float kLeastTouchSize = 80;

bool TakesPresses(const Widget& widget, const WidgetState& state) {
  const auto takes = [](const WidgetPart* part) { return part->enabled() && part->TakesPresses(); };
  // A widget scaled to nothing has no inverse transform, which HitAt needs right after this test.
  return state.blocksPresses && state.toScreen.Determinant() != 0 &&
         std::ranges::any_of(widget.parts(), takes);
}

bool WithinReach(const Rect& rect, Vec2 point) {
  // A control of 40 by 100 thus reaches over 80 by 100, centred on itself.
  const Rect least = Rect::Around(rect.Centre(), {kLeastTouchSize, kLeastTouchSize});
  return rect.Joined(least).Contains(point);
}

// The nearest at or above an object, unless a group has locked it.
template <class Part>
Part* Reacting(const Object* object) {
  for (; object; object = object->parent()) {
    if (Part* part = RunningPart<Part>(*object)) {
      // The nearest part decides: if it is locked, the search ends with null and does not pass the
      // press to one further up.
      return Canvas::StateOf(*object).interactable ? part : nullptr;
    }
  }
  return nullptr;
}

}  // namespace

std::vector<ShownWidget> ShownWidgets() {
  std::vector<ShownWidget> widgets;
  for (const Canvas* canvas : Canvas::All()) {
    canvas->Walk([&widgets](const Widget& widget, const WidgetState& state) {
      widgets.push_back({&widget.object(), widget.LocalRect(), state});
    });
  }
  return widgets;
}

WidgetHit HitAt(Vec2 screenPoint) {
  Object* top = nullptr;
  for (const Canvas* canvas : Canvas::All()) {
    canvas->Walk([&](const Widget& widget, const WidgetState& state) {
      if (!state.clip.Contains(screenPoint) || !TakesPresses(widget, state)) return;
      Object& object = widget.object();
      const Rect rect = widget.LocalRect();
      // Brought into the widget's own space, so a turned or scaled widget is still tested as an
      // upright rectangle.
      const Vec2 point = state.toScreen.Inverse().Point(screenPoint);
      // Reaching out never takes a press from a neighbouring control.
      const auto reaches = [&] {
        // Beyond its own edges a widget wins only if it has a running Pressable, and only if the
        // topmost so far is no other control, unless it lies inside that one.
        return WithinReach(rect, point) && RunningPart<Pressable>(object) &&
               !(top && RunningPart<Pressable>(*top) && !IsWithin(&object, top));
      };
      if (rect.Contains(point) || reaches()) top = &object;
    });
  }
  Pressable* pressable = Reacting<Pressable>(top);
  // Reacting has checked the locks of groups; this is the control's own switch. The object stays
  // in the result, so a disabled control still keeps the press from the world.
  if (pressable && !pressable->interactable) pressable = nullptr;
  return {top, pressable, Reacting<ScrollView>(top)};
}

bool IsWithin(const Object* object, const Object* ancestor) {
  while (object && object != ancestor) object = object->parent();
  // An object counts as within itself, while null lies within nothing.
  return object != nullptr;
}

Affine ToScreen(const Object& object) { return Canvas::StateOf(object).toScreen; }

void SetScreenPosition(Object& object, Vec2 screenPoint) {
  const Vec2 shift = screenPoint - ScreenPosition(object);
  // The position is counted in the parent's space, so the object must have a parent. Only the
  // shift is converted: under a parent drawn at double scale, 10 pixels become 5 units.
  object.position += ToScreen(*object.parent()).Inverse().Vector(shift);
}

}  // namespace nivalune
