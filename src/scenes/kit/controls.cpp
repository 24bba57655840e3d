/*
 * Builds buttons, toggles and rows of tabs on top of the basic pictures and labels. Text and icon
 * buttons share BuildButton, which places the face first, derives every other measure from the
 * resulting size, and adds the icon, the label and finally the Button itself. DressButton then
 * picks the sprites and text colours for the hue. A tab row is a set of toggles in one group, laid
 * out by anchors so that the tabs share whatever width the row has.
 */
#include "scenes/kit/controls.h"

#include <algorithm>

#include "scenes/kit/basics.h"

namespace nivalune {
namespace {

constexpr Vec2 kTextButtonSize{280, 92};
constexpr Vec2 kIconButtonSize{88, 88};
constexpr Vec2 kTabRowSize{640, 80};
// The pictures' own height, and how far their face lies above the middle and sinks.
constexpr float kButtonPictureHeight = 82;
constexpr float kFaceLift = 5;
constexpr float kFaceSink = 5;
constexpr float kFaceMargin = 18;
constexpr float kIconGap = 8;
constexpr float kTabGap = 4;

// Sprites are found by name: a green button uses "Ui/buttonGreen", "Ui/buttonGreenDown" and, when
// disabled, "Ui/buttonGrey". The label is looked up as the child "Text", so it has to exist before
// this call and keep that name. Cream faces are light and take dark words without an outline.
void DressButton(Button& button, Hue hue, bool round) {
  const std::string shape = round ? "Ui/round" : "Ui/button";
  const std::string picture = shape + std::string(RampOf(hue).name);
  button.object().Need<Image>().sprite = FindSprite(picture);
  button.pressedSprite = FindSprite(picture + "Down");
  button.disabledSprite = FindSprite(shape + "Grey");
  if (Object* label = button.object().Find("Text")) {
    Text& text = label->Need<Text>();
    text.color = hue == Hue::kCream ? kInk : kWhite;
    text.outline.color = hue == Hue::kCream ? kClear : RampOf(hue).line;
  }
}

// Centres an icon and its text as a pair, also after the text has changed.
class IconBesideText : public WidgetPart {
 public:
  IconBesideText(Image& icon, Text& text) : icon_(icon), text_(text) {}

  // Here rather than in a step, so that a game which draws nothing measures nothing.
  void Draw(Painter&, const Rect&, const WidgetState&) override {
    if (!icon_ || !text_) return;
    // The label's box already lies half an icon and half a gap right of the middle, so only the
    // icon has to move: words 100 wide put it at -54. Capping the width at the box stops the icon
    // at the face's left margin when the words are too long.
    const float width = std::min(text_->MeasuredWidth(), text_->widget().LocalRect().Width());
    icon_->object().position.x = -(width + kIconGap) / 2;
  }

 private:
  Ref<Image> icon_;
  Ref<Text> text_;
};

// The label is null for a button that shows only an icon.
struct Parts {
  Button& button;
  Text* label;
};

Parts BuildButton(Parent parent, std::string name, const Place& place, ButtonOptions options,
                  bool labelled) {
  const bool hasIcon = static_cast<bool>(options.icon.sprite);
  // Decided before the text is moved out of the options. A button with neither text nor icon still
  // gets an empty label.
  const bool hasText = labelled || !options.text.empty() || !hasIcon;
  Image& face = AddPicture(parent, std::move(name), {}, {});
  const Vec2 natural = hasText && !options.round ? kTextButtonSize : kIconButtonSize;
  const Vec2 size = SetPlace(face.object(), place, natural).LocalRect().Size();
  // Works from the shorter side, or from the height while the width is not positive. A side of 92
  // gives a scale of 1, as borders are not enlarged, and one of 60 gives about 0.73.
  const float side = size.x > 0 ? std::min(size.x, size.y) : size.y;
  const float scale = std::clamp(side / kButtonPictureHeight, 0.5f, 1.f);
  const float lift = kFaceLift * scale;
  face.borderScale = scale;

  const float iconSize = hasIcon ? side * (hasText || options.round ? 0.58f : 0.72f) : 0;
  Image* icon = nullptr;
  if (hasIcon) icon = &AddPicture(face, "Icon", {0, lift, iconSize, iconSize}, options.icon);
  Text* label = nullptr;
  if (hasText) {
    const float margin = kFaceMargin * scale;
    const float left = hasIcon ? margin + iconSize + kIconGap : margin;
    // On the natural 280 x 92 with an icon, the icon is about 53, the words start 79 from the left
    // and their size is about 36. The bottom inset of twice the lift raises their middle by the
    // lift, level with the icon.
    const float suited = std::clamp(size.y * 0.39f, kSmallestText, 52.f);
    label = &AddLabel(face, "Text", Inset(left, 0, margin, 2 * lift), std::move(options.text),
                      {.size = options.textSize > 0 ? options.textSize : suited});
    if (icon) face.object().Add<IconBesideText>(*icon, *label);
  }

  Button& button = face.object().Add<Button>();
  button.onClick = std::move(options.onClick);
  button.shortcuts = std::move(options.shortcuts);
  button.sink = kFaceSink * scale;
  DressButton(button, options.hue, options.round);
  return {button, label};
}

}  // namespace

Button& AddButton(Parent parent, std::string name, const Place& place, ButtonOptions options) {
  return BuildButton(parent, std::move(name), place, std::move(options), false).button;
}

LabelledButton AddLabelledButton(Parent parent, std::string name, const Place& place,
                                 ButtonOptions options) {
  const Parts parts = BuildButton(parent, std::move(name), place, std::move(options), true);
  // BuildButton was told to add a label whatever the options hold, so the pointer is not null
  // here.
  return {parts.button, *parts.label};
}

Button& AddPictureButton(Parent parent, std::string name, const Place& place, Picture picture,
                         Action onClick) {
  Button& button = AddPicture(parent, std::move(name), place, picture).object().Add<Button>();
  button.onClick = std::move(onClick);
  return button;
}

Button& AddTapArea(Parent parent, std::string name, const Place& place, Action onClick) {
  Button& button = AddNode(parent, std::move(name), place).Add<Button>();
  button.onClick = std::move(onClick);
  button.sink = 0;
  return button;
}

Toggle& AddToggle(Parent parent, std::string name, const Place& place, ToggleOptions options) {
  Image& image = AddPicture(parent, std::move(name), place, options.offPicture);
  Toggle& toggle = image.object().Add<Toggle>();
  toggle.onSprite = options.onPicture.sprite;
  toggle.sink = 2;
  if (options.group) options.group->Add(toggle);
  // The handler is attached only after the starting state is set, so that state is not reported to
  // it.
  toggle.SetOnQuietly(options.on);
  toggle.onChange = std::move(options.onChange);
  return toggle;
}

ToggleGroup& AddTabRow(Parent parent, std::string name, const Place& place,
                       const TabRowOptions& options) {
  Object& row = parent.object.AddChild(std::move(name));
  SetPlace(row, place, kTabRowSize);
  ToggleGroup& group = row.Add<ToggleGroup>();
  const int count = static_cast<int>(options.labels.size());
  for (int i = 0; i < count; ++i) {
    // Switching tabs changes two toggles, and only the one that goes on is passed on. The handler
    // is copied, because the options may be gone by the time of a press.
    const auto report = [i, onSelect = options.onSelect](bool on) {
      if (on && onSelect) onSelect(i);
    };
    Toggle& tab = AddToggle(row, "Tab" + std::to_string(i), {0, 0, -kTabGap, kFull},
                            {i == options.selected, report, &group, "Ui/tabOff", "Ui/tabOn"});
    // Of four tabs on a row of 640, each gets a quarter, 160, less the gap of 4. The cast keeps
    // the division from rounding down to 0.
    tab.widget().anchorMin.x = static_cast<float>(i) / count;
    tab.widget().anchorMax.x = static_cast<float>(i + 1) / count;
    AddLabel(tab, "Text", Inset(10, 8, 10, 0), options.labels[i], {.size = options.textSize});
  }
  return group;
}

}  // namespace nivalune
