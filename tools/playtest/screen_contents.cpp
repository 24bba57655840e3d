/*
 * Lists what a player could read or press, for `expect`, `await` and `state`. Both functions go
 * through ShownWidgets and keep its order. Texts are chosen by their opacity and place, pressables
 * by asking the hit test what a press would land on.
 */
#include "playtest/screen_contents.h"

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_search.h"

namespace nivalune {
namespace {

bool CanBePressed(const ShownWidget& shown, const Pressable& pressable) {
  // The pressable's own switch and the state of the shown widget must both allow it.
  if (!pressable.interactable || !shown.state.interactable || !shown.state.blocksPresses) {
    return false;
  }
  const Vec2 middle = shown.ScreenRect().Centre();
  if (shown.state.clip.Contains(middle)) {
    // A screen-sized button may have a panel of its own over its middle.
    const Vec2 corner = Lerp(middle, shown.ScreenRect().Clipped(shown.state.clip).min, 0.9f);
    // With a button from 0 to 100 along one axis and nothing clipped, the points tried are 50 and
    // 5. One hit is enough.
    return HitAt(middle).pressable == &pressable || HitAt(corner).pressable == &pressable;
  }
  // The middle is clipped away, so the hit test cannot find the widget itself. It counts if it
  // belongs to a scroll view and that view is what lies at the centre of the clip area, that is,
  // not covered by something else.
  const ScrollView* view = shown.object->GetInParents<ScrollView>();
  return view && HitAt(shown.state.clip.Centre()).view == view;
}

}  // namespace

std::vector<std::string> ShownTexts() {
  std::vector<std::string> texts;
  for (const ShownWidget& shown : ShownWidgets()) {
    const Text* text = RunningPart<Text>(*shown.object);
    // The text's own alpha is multiplied by that of its tint, so either one at zero hides it.
    if (!text || text->color.a * shown.state.tint.a <= 0) continue;
    const bool inSight = shown.ScreenRect().Grown(1).Overlaps(shown.state.clip);
    // Outside the clip area, a text counts only if scrolling could bring it in.
    if (!inSight && !shown.object->GetInParents<ScrollView>()) continue;
    if (std::string words = text->ShownText(); !words.empty()) texts.push_back(std::move(words));
  }
  return texts;
}

std::vector<std::string> PressableNames() {
  std::vector<std::string> names;
  for (const ShownWidget& shown : ShownWidgets()) {
    const Pressable* pressable = RunningPart<Pressable>(*shown.object);
    if (pressable && CanBePressed(shown, *pressable)) names.push_back(shown.object->name);
  }
  return names;
}

}  // namespace nivalune
