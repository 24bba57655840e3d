#include "engine/ui/widget_search.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

namespace nivalune {
namespace {

bool TakesPressAt(const Widget& widget, const WidgetState& state, Vec2 point) {
  const auto takes = [](const WidgetPart* part) { return part->enabled() && part->TakesPresses(); };
  return state.blocksPresses && state.clip.Contains(point) &&
         std::ranges::any_of(widget.parts(), takes) && state.toScreen.Determinant() != 0 &&
         widget.LocalRect().Contains(state.toScreen.Inverse().Point(point));
}

// The nearest at or above an object, unless a group has locked it.
template <class Part>
Part* Reacting(const Object* object) {
  for (; object; object = object->parent()) {
    if (Part* part = RunningPart<Part>(*object)) {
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
      if (TakesPressAt(widget, state, screenPoint)) top = &widget.object();
    });
  }
  Pressable* pressable = Reacting<Pressable>(top);
  if (pressable && !pressable->interactable) pressable = nullptr;
  return {top, pressable, Reacting<ScrollView>(top)};
}

Affine ToScreen(const Object& object) { return Canvas::StateOf(object).toScreen; }

void SetScreenPosition(Object& object, Vec2 screenPoint) {
  const Vec2 shift = screenPoint - ScreenPosition(object);
  object.position += ToScreen(*object.parent()).Inverse().Vector(shift);
}

}  // namespace nivalune
