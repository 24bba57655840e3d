#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace nivalune {

class Pressable;
class ScrollView;

// A widget as it now stands on the screen.
struct ShownWidget {
  Object* object = nullptr;
  Rect rect;
  WidgetState state;

  Rect ScreenRect() const { return state.toScreen.Bounds(rect); }
};

// The widgets of every canvas in the order drawn, those scrolled out of sight included.
std::vector<ShownWidget> ShownWidgets();

// Where a press would go.
struct WidgetHit {
  // The topmost widget that takes presses; none when the press goes through to the world.
  Object* object = nullptr;
  // The nearest of each at or above that widget, if it would react.
  Pressable* pressable = nullptr;
  ScrollView* view = nullptr;
};

WidgetHit HitAt(Vec2 screenPoint);

// Whether an object is the other or lies below it.
bool IsWithin(const Object* object, const Object* ancestor);

// From an object's own space to screen pixels, whether it is on a canvas or in the world.
Affine ToScreen(const Object& object);
inline Vec2 ScreenPosition(const Object& object) { return ToScreen(object).origin; }
// With ScreenPosition, this takes things from one canvas to another, or from the world to one.
void SetScreenPosition(Object& object, Vec2 screenPoint);

template <class Part>
Part* RunningPart(const Object& object) {
  Part* part = object.Get<Part>();
  return part && part->running() ? part : nullptr;
}

}  // namespace nivalune
