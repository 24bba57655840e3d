#pragma once

#include <string>
#include <vector>

#include "engine/ui/dropdown.h"
#include "engine/ui/scroll_view.h"
#include "scenes/kit/place.h"

namespace nivalune {

struct ScrollListOptions {
  float contentHeight = 0;
  bool handle = true;  // it takes the rightmost 22 pixels
};
// A window with no looks of its own onto its child "Content", which is as wide and hangs from the
// top. Fill that with AddRow, or anchor things to its Align::kTop and set its height.
ScrollView& AddScrollList(Parent parent, std::string name, const Place& place,
                          const ScrollListOptions& options = {});
// A full-width node below the rows so far; the content grows to hold it.
Object& AddRow(ScrollView& list, std::string name, float height);

struct DropdownOptions {
  std::vector<Dropdown::Option> options;
  std::function<void(int index)> onChange;
  std::string title;       // over the open list
  float pictureWidth = 0;  // room for the options' pictures; 0 gives 64 if the first has one
};
// Naturally 420 x 84. The rows of the open list are named by their texts.
Dropdown& AddDropdown(Parent parent, std::string name, const Place& place, DropdownOptions options);

}  // namespace nivalune
