#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/place.h"

namespace nivalune {

// A handler that calls a behaviour's operation, for as long as the behaviour exists:
// `.onClick = Bind(shop, &Shop::Buy, itemId)`. What a toggle or a list reports is passed on after
// the given arguments if the operation takes it.
template <class Target, class Operation, class... Given>
auto Bind(Target& target, Operation operation, Given... given) {
  return [target = Ref<Target>(target), operation, given...](auto... reported) {
    if (!target) return;
    if constexpr (std::is_invocable_v<Operation, Target&, Given..., decltype(reported)...>) {
      std::invoke(operation, *target, given..., reported...);
    } else {
      std::invoke(operation, *target, given...);
    }
  };
}

struct ButtonOptions {
  std::string text;
  Picture icon;
  Hue hue = Hue::kGreen;
  Action onClick;
  std::vector<Key> shortcuts;
  float textSize = 0;  // 0 suits it to the button's height
  bool round = false;
};
// Naturally 280 x 92 with a text and 88 x 88 without. Its children are "Text" and "Icon".
Button& AddButton(Parent parent, std::string name, const Place& place, ButtonOptions options);

// A button and its words, for a caller that changes them later.
struct LabelledButton {
  Button& button;
  Text& label;

  Object& object() const { return button.object(); }
};
// The same as AddButton, but it has a label even beside an icon.
LabelledButton AddLabelledButton(Parent parent, std::string name, const Place& place,
                                 ButtonOptions options);

// A picture that is a button.
Button& AddPictureButton(Parent parent, std::string name, const Place& place, Picture picture,
                         Action onClick);
// A button with no looks of its own.
Button& AddTapArea(Parent parent, std::string name, const Place& place, Action onClick);

struct ToggleOptions {
  bool on = false;
  std::function<void(bool on)> onChange;
  ToggleGroup* group = nullptr;
  Picture offPicture = "Ui/toggleOff";
  Picture onPicture = "Ui/toggleOn";
};
Toggle& AddToggle(Parent parent, std::string name, const Place& place, ToggleOptions options = {});

struct TabRowOptions {
  std::vector<std::string> labels;
  std::function<void(int tab)> onSelect;
  int selected = 0;
  float textSize = 28;
};
// Tabs of equal width, naturally 80 high, to stand on a panel's top edge. They are named "Tab0",
// "Tab1"..., each with a child "Text", and are the group's toggles() in that order.
ToggleGroup& AddTabRow(Parent parent, std::string name, const Place& place,
                       const TabRowOptions& options);

}  // namespace nivalune
