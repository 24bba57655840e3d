/*
 * Builds the plain widgets that the other pieces of the kit are made of: canvases, nodes,
 * pictures, texts, ribbons and bars. Each function adds a child to the parent, places it and
 * returns the component that a caller may want to adjust further. Pictures of every kind go
 * through AddPicture and texts through AddText. Ribbons and bars are created first and placed
 * afterwards, because their borders and contents are scaled by the size that the placing gives.
 */
#include "scenes/kit/basics.h"

#include <algorithm>

namespace nivalune {
namespace {

constexpr Color kBackdropColor = Color::Hex(0x1D1148);
constexpr Vec2 kRibbonSize{520, 86};
constexpr Vec2 kBarSize{300, 28};

// A weighted brightness from 0 to 1. kInk comes to about 0.17 and counts as dark; white comes to
// 1.
bool IsDark(Color color) { return 0.3f * color.r + 0.6f * color.g + 0.1f * color.b < 0.25f; }

Text& AddText(Parent parent, std::string name, const Place& place, std::string words, Color color,
              Color outline) {
  Text& text = AddNode(parent, std::move(name), place).Add<Text>();
  text.text = std::move(words);
  text.color = color;
  // A dark outline would blur dark letters, so kInk text that leaves the outline at its kInk
  // default gets none.
  text.outline.color = IsDark(color) && IsDark(outline) ? kClear : outline;
  return text;
}

// Keeps a picture just large enough to cover its parent.
class CoverParent : public Behaviour {
 public:
  // The larger of the two ratios covers both directions. A 720 x 1280 picture in a room of 720 x
  // 1600 has ratios 1 and 1.25, so it becomes 900 x 1600 and loses 180 of its width. Repeating
  // this every frame follows a screen that changes shape.
  void OnLateFrame() override {
    const Vec2 picture = object().Need<Image>().sprite.PixelSize();
    const Vec2 room = Widget::Of(*object().parent()).LocalRect().Size();
    // Without a size the ratios below would divide by zero.
    if (picture == Vec2{}) return;
    Widget::Of(object()).size = picture * std::max(room.x / picture.x, room.y / picture.y);
  }
};

}  // namespace

Canvas& AddCanvas(Parent parent, std::string name, const CanvasOptions& options) {
  Canvas& canvas = parent.object.AddChild(std::move(name)).Add<Canvas>();
  canvas.order = options.order;
  canvas.camera = options.camera;
  // Comes after the order and the camera are set, and before any child is added: AddBackground
  // measures its parent at once.
  canvas.Place();
  return canvas;
}

Canvas& AddWorldCanvas(Parent parent, std::string name, Vec2 position, int order) {
  Object& object = parent.object.AddChild(std::move(name), position);
  object.scale = Vec2{1, 1} / kPixelsPerUnit;
  Canvas& canvas = object.Add<Canvas>(Canvas::Space::kWorld);
  canvas.order = order;
  return canvas;
}

Object& AddNode(Parent parent, std::string name, const Place& place) {
  return SetPlace(parent.object.AddChild(std::move(name)), place).object();
}

WidgetGroup& AddGroup(Parent parent, std::string name, const Place& place) {
  return AddNode(parent, std::move(name), place).Add<WidgetGroup>();
}

Image& AddPicture(Parent parent, std::string name, const Place& place, Picture picture,
                  const PictureOptions& options) {
  // The size to use for lengths that the place leaves at 0. For a 200 x 100 picture, a width of 50
  // makes it 50 x 25, and a height of 50 alone makes it 100 x 50. If both are given, the width
  // decides this fallback.
  Vec2 natural = picture.sprite.PixelSize();
  if (picture.sprite && !options.stretch) {
    if (place.width > 0) {
      natural *= place.width / natural.x;
    } else if (place.height > 0) {
      natural *= place.height / natural.y;
    }
  }
  Object& object = parent.object.AddChild(std::move(name));
  SetPlace(object, place, natural);
  Image& image = object.Add<Image>();
  image.sprite = picture.sprite;
  image.color = options.color;
  image.keepAspect = !options.stretch;
  image.flat = options.flat;
  image.blocksPresses = options.blocksPresses;
  return image;
}

Image& AddFill(Parent parent, std::string name, const Place& place, Color color) {
  Image& image = AddPicture(parent, std::move(name), place, {}, {.color = color, .stretch = true});
  image.solid = true;
  return image;
}

Image& AddBackground(Parent canvas, std::string name, Picture picture, Align kept) {
  Image& image = AddPicture(canvas, std::move(name), {0, 0, 0, 0, kept, kept}, picture);
  // Sizes the picture right away instead of leaving it at its natural size until the first late
  // frame.
  image.object().Add<CoverParent>().OnLateFrame();
  return image;
}

Image& AddPanel(Parent parent, std::string name, const Place& place, Picture picture, Color color) {
  return AddPicture(parent, std::move(name), place, picture,
                    {.color = color, .stretch = true, .blocksPresses = true});
}

Image& AddBackdrop(Parent parent, std::string name, float darkness) {
  Image& image = AddFill(parent, std::move(name), kFillParent, kBackdropColor.WithAlpha(darkness));
  image.blocksPresses = true;
  return image;
}

Text& AddLabel(Parent parent, std::string name, const Place& place, std::string text,
               const LabelOptions& options) {
  Text& label =
      AddText(parent, std::move(name), place, std::move(text), options.color, options.outline);
  label.style = {options.font, options.size, options.align, options.wrap, 1, kSmallestText};
  return label;
}

Text& AddBody(Parent parent, std::string name, const Place& place, std::string text,
              const BodyOptions& options) {
  Text& body =
      AddText(parent, std::move(name), place, std::move(text), options.color, options.outline);
  body.style = {options.font, options.size,        options.align,
                true,         options.lineSpacing, kSmallestText};
  return body;
}

Ribbon AddRibbon(Parent parent, std::string name, const Place& place, std::string title, Hue hue) {
  const Ramp& ramp = RampOf(hue);
  Image& ribbon = AddPicture(parent, std::move(name), {}, "Ui/ribbon" + std::string(ramp.name));
  // Everything on the ribbon follows its height. At 43, half the natural 86, the scale is 0.5 and
  // the title's size 19.5 before the fitting. The negative width keeps the title clear of the
  // ribbon's ends.
  const float scale = SetPlace(ribbon.object(), place, kRibbonSize).size.y / kRibbonSize.y;
  ribbon.borderScale = scale;
  Text& text = AddLabel(ribbon, "Text", {0, 9 * scale, -136 * scale}, std::move(title),
                        {.size = 39 * scale, .outline = ramp.line});
  return {ribbon, text};
}

Image& AddBar(Parent parent, std::string name, const Place& place, Hue hue, float amount) {
  Image& track = AddPicture(parent, std::move(name), {}, "Ui/barTrack");
  const float scale = SetPlace(track.object(), place, kBarSize).LocalRect().Height() / kBarSize.y;
  const std::string ownPicture = "Ui/barFill" + std::string(RampOf(hue).name);
  // A hue without a picture of its own borrows the common fill and is tinted with its base colour.
  // An own picture already has its colour, so it is drawn with white.
  const bool tinted = !HasSprite(ownPicture);
  Image& fill = AddPicture(track, "Fill", Inset(4 * scale), tinted ? "Ui/barFill" : ownPicture,
                           {.color = tinted ? RampOf(hue).base : kWhite});
  track.borderScale = fill.borderScale = scale;
  fill.fillAmount = amount;
  return fill;
}

}  // namespace nivalune
