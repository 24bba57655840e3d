/*
 * Holds the options and the chosen index, and builds the open list anew as an object of its own on
 * each opening. A click spawns that object and BuildList fills it; pressing a row closes the list
 * and then goes through SetValue, the same way that code changes the value. `list_` tells whether
 * the list is open, so Close has to clear it before a click can open another.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace nivalune {
namespace {

constexpr int kListOrder = 30000;

}  // namespace

void Dropdown::SetOptions(std::vector<Option> options) {
  Close();
  options_ = std::move(options);
  value_ = 0;
  ShowCaption();
}

void Dropdown::SetValue(int index) {
  // With no options the upper limit is -1, and the outer max brings the index back to 0. With
  // three options, 7 becomes 2.
  index = std::max(0, std::min(index, static_cast<int>(options_.size()) - 1));
  if (std::exchange(value_, index) == index) return;
  ShowCaption();
  Call(onChange, value_);
}

void Dropdown::ShowCaption() {
  const Option shown = options_.empty() ? Option{} : options_[value_];
  if (captionText) captionText->text = shown.text;
  if (captionImage) captionImage->sprite = shown.picture;
}

void Dropdown::Close() {
  // While the stage is being torn down, the list is merely forgotten, not destroyed from here.
  if (list_ && !engine().stage.tearingDown()) {
    list_->Hide();
    list_->Destroy();
  }
  list_ = nullptr;
}

void Dropdown::Click() {
  if (list_ || options_.empty()) return;
  list_ = engine().stage.scene().Spawn("DropdownList", [this](Object& list) { BuildList(list); });
}

void Dropdown::BuildList(Object& list) {
  Canvas& canvas = list.Add<Canvas>();
  canvas.order = kListOrder;
  canvas.Place();
  Button& outside = list.Add<Button>();
  outside.sink = 0;
  outside.onClick = [this] { Close(); };

  const int count = static_cast<int>(options_.size());
  ScrollView& view = listLook.frame(list, count);
  const float height = listLook.rowHeight;
  Widget::Of(*view.content).size.y = height * count;
  for (int i = 0; i < count; ++i) {
    // Rows hang from the top edge by their centres: at a height of 80 they lie at -40, -120, -200.
    Object& row = view.content->AddChild(options_[i].text, {0, -height * (i + 0.5f)});
    Widget& box = Widget::Of(row);
    box.anchorMin = {0, 1};
    box.anchorMax = {1, 1};
    box.size.y = height;
    box.cullMargin = 0;
    row.Add<Button>().onClick = [this, i] {
      // Closed first, so that an onChange handler already finds isOpen() false.
      Close();
      SetValue(i);
    };
    listLook.row(row, options_[i], i == value_);
    if (i == value_) view.ScrollTo(row);
  }
}

}  // namespace nivalune
