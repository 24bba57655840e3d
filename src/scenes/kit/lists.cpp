/*
 * Builds scrolling lists and dropdowns. A scroll list is a window onto a content node, whose
 * height doubles as the running total by which AddRow places the next row. A dropdown is a closed
 * box plus two callbacks, which supply the frame and the rows of its open list. AddOption lays out
 * both the caption and the rows, so an option looks alike in either.
 */
#include "scenes/kit/lists.h"

#include <algorithm>

#include "scenes/kit/basics.h"

namespace nivalune {
namespace {

constexpr Vec2 kDropdownSize{420, 84};
constexpr float kUsualPictureWidth = 64;
constexpr float kMargin = 20;
constexpr float kArrowRoom = 52;
constexpr float kListWidth = 620;
constexpr float kListRowHeight = 84;
// The half row shows that there is more.
constexpr float kMostRowsShown = 9.5f;

struct OptionWidgets {
  Image& picture;
  Text& text;
};

OptionWidgets AddOption(Object& row, const Dropdown::Option& option, float pictureWidth,
                        float rightMargin) {
  // With pictures 64 wide the words start at 98, without any at 24. The picture widget is created
  // either way, since the caller gets a reference to it.
  const float textLeft = pictureWidth > 0 ? kMargin + pictureWidth + 14 : kMargin + 4;
  return {AddPicture(row, "Picture", {kMargin, 0, pictureWidth, -18, Align::kLeft, Align::kLeft},
                     option.picture),
          AddLabel(row, "Text", Inset(textLeft, 4, rightMargin, 4), option.text,
                   {.size = 30, .color = kInk, .align = Align::kLeft, .wrap = true})};
}

ScrollView& AddListFrame(Object& list, int rowCount, const std::string& title) {
  constexpr float kFoot = 38;
  const float head = title.empty() ? 24 : 56;
  // Three rows without a title give a panel of 252 + 24 + 38 = 314. From ten rows on the height
  // stays at 798 plus head and foot, and the rest is scrolled to.
  const float rows = std::min(static_cast<float>(rowCount), kMostRowsShown) * kListRowHeight;
  // A press on the backdrop closes the list; one on the panel's rim must not.
  Image& panel =
      AddPanel(AddBackdrop(list, "Backdrop"), "Panel", {0, 0, kListWidth, rows + head + kFoot});
  panel.object().Add<Button>().sink = 0;
  ScrollView& view = AddScrollList(panel, "Options", Inset(26, head, 22, kFoot));
  if (!title.empty()) AddRibbon(panel, "Title", {0, -6, 0, 0, Align::kTop}, title);
  return view;
}

}  // namespace

ScrollView& AddScrollList(Parent parent, std::string name, const Place& place,
                          const ScrollListOptions& options) {
  ScrollView& view = AddNode(parent, std::move(name), place).Add<ScrollView>();
  // Pinned by its top edge, so that it grows downwards when rows are added.
  view.content =
      AddNode(view, "Content", {0, 0, kFull, options.contentHeight, Align::kTop, Align::kTop});
  if (options.handle) {
    view.handle = Hidden(
        AddPanel(view, "Handle", {-11, 0, 18, 0, Align::kRight}, "Ui/scrollHandle").object());
  }
  return view;
}

Object& AddRow(ScrollView& list, std::string name, float height) {
  // A reference into the content's size, so adding to it makes the room. Two rows of 84 get their
  // middles at -42 and -126. A contentHeight given at the start remains as a space above the first
  // row.
  float& total = Widget::Of(*list.content).size.y;
  total += height;
  return AddNode(*list.content, std::move(name),
                 {0, height / 2 - total, kFull, height, Align::kTop});
}

Dropdown& AddDropdown(Parent parent, std::string name, const Place& place,
                      DropdownOptions options) {
  float pictureWidth = options.pictureWidth;
  // Only the first option is looked at. If pictures appear only further down, the caller has to
  // pass a pictureWidth.
  if (pictureWidth == 0 && !options.options.empty() && options.options.front().picture) {
    pictureWidth = kUsualPictureWidth;
  }
  Object& box = AddPanel(parent, std::move(name), {}, "Ui/checkBox").object();
  SetPlace(box, place, kDropdownSize);
  // The arrow covers 14 to 46 from the right edge, and the caption's words stop at 48.
  AddPicture(box, "Arrow", {-kArrowRoom / 2 - 4, -1, 32, 0, Align::kRight}, "Ui/dropArrow");
  const OptionWidgets caption = AddOption(box, {}, pictureWidth, kArrowRoom - 4);

  Dropdown& dropdown = box.Add<Dropdown>();
  dropdown.sink = 2;
  dropdown.captionImage = caption.picture;
  dropdown.captionText = caption.text;
  dropdown.onChange = std::move(options.onChange);
  dropdown.SetOptions(std::move(options.options));
  dropdown.listLook.rowHeight = kListRowHeight;
  // The title and the picture width are captured by value, because the list is opened long after
  // this function has returned.
  dropdown.listLook.frame = [title = options.title](Object& list, int rowCount) -> ScrollView& {
    return AddListFrame(list, rowCount, title);
  };
  dropdown.listLook.row = [pictureWidth](Object& row, const Dropdown::Option& option, bool chosen) {
    const Color color =
        chosen ? RampOf(Hue::kGold).base : RampOf(Hue::kCream).shade.WithAlpha(0.5f);
    AddPicture(row, "Plate", Inset(0, 3, 26, 3), "Ui/roundedSquare", {.color = color});
    AddOption(row, option, pictureWidth, 2 * kMargin);
  };
  return dropdown;
}

}  // namespace nivalune
