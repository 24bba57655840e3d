#pragma once

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/place.h"

namespace nivalune {

// No text may be smaller than this.
inline constexpr float kSmallestText = 22;

struct CanvasOptions {
  int order = 0;
  // With a camera it is sorted among that camera's sprites; without, it lies over every camera.
  Camera* camera = nullptr;
};
// Covers the screen. It is at least 720 x 1280, and larger one way on other shapes of screen.
Canvas& AddCanvas(Parent parent, std::string name, const CanvasOptions& options = {});
// Widgets among the sprites, at a place in world units; inside it, 128 pixels are one unit.
Canvas& AddWorldCanvas(Parent parent, std::string name, Vec2 position, int order = 0);

// An invisible rectangle that holds others.
Object& AddNode(Parent parent, std::string name, const Place& place = kFillParent);
// A node that can be faded or locked as a whole.
WidgetGroup& AddGroup(Parent parent, std::string name, const Place& place = kFillParent);

struct PictureOptions {
  Color color = kWhite;
  bool stretch = false;  // instead of keeping its shape
  bool flat = false;
  bool blocksPresses = false;
};
// Given one length only, the other follows the picture's shape.
Image& AddPicture(Parent parent, std::string name, const Place& place, Picture picture,
                  const PictureOptions& options = {});
// A rectangle of plain colour.
Image& AddFill(Parent parent, std::string name, const Place& place, Color color);
// Covers a screen canvas of any shape without distortion; what does not fit is cut off, evenly or,
// with `kept` at an edge, all from the other side.
Image& AddBackground(Parent canvas, std::string name, Picture picture, Align kept = Align::kCenter);

// Any nine-slice picture: "Ui/panelDark", "Ui/well", "Ui/bubble"... It blocks presses.
Image& AddPanel(Parent parent, std::string name, const Place& place, Picture picture = "Ui/panel",
                Color color = kWhite);
// Dims its whole parent and keeps presses from what is beneath. Put a dialogue's panel on it.
Image& AddBackdrop(Parent parent, std::string name, float darkness = 0.65f);

struct LabelOptions {
  float size = 34;
  Color color = kWhite;
  Color outline = kInk;  // kClear for none; dark text never gets a dark one
  Align align = Align::kCenter;
  bool wrap = false;
  Font font = Font::kHeavy;
};
// Heavy and outlined. Given a width or height, it shrinks to fit, down to kSmallestText.
Text& AddLabel(Parent parent, std::string name, const Place& place, std::string text,
               const LabelOptions& options = {});

struct BodyOptions {
  float size = 28;
  Color color = kInk;
  Color outline = kClear;
  Align align = Align::kTopLeft;
  float lineSpacing = 1.05f;
  Font font = Font::kBody;
};
// Running text, wrapped at its width. Given a height, it shrinks to fit, down to kSmallestText.
Text& AddBody(Parent parent, std::string name, const Place& place, std::string text,
              const BodyOptions& options = {});

// A ribbon and the words on it.
struct Ribbon {
  Image& plate;
  Text& text;

  Object& object() const { return plate.object(); }
};
// A title on a pink, blue, gold, violet or green ribbon.
Ribbon AddRibbon(Parent parent, std::string name, const Place& place, std::string title,
                 Hue hue = Hue::kPink);

// A track with a child "Fill", which is returned: write its fillAmount. Pink, green, gold, blue and
// red have pictures of their own; the other hues are tints.
Image& AddBar(Parent parent, std::string name, const Place& place, Hue hue = Hue::kPink,
              float amount = 1);

}  // namespace nivalune
