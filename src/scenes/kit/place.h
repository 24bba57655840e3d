#pragma once

#include "engine/ui/text/text_style.h"
#include "engine/ui/widget.h"

namespace nivalune {

// Lets a layout mix whole numbers and fractions inside braces.
struct Length {
  template <class Number>
  requires std::is_arithmetic_v<Number>
  constexpr Length(Number number) : value(static_cast<float>(number)) {}
  constexpr operator float() const { return value; }

  float value;
};

// As a width or height: all of the parent's.
inline constexpr float kFull = -1e-4f;

// Where a widget goes: {x, y, width, height, anchor, pivot}, in pixels of a 720 x 1280 screen.
// x and y lead, y up, from the `anchor` point of the parent to the widget's own `pivot` point.
// A length of 0 is the widget's natural one; a negative one is the parent's less that much.
struct Place {
  Length x = 0;
  Length y = 0;
  Length width = 0;
  Length height = 0;
  Align anchor = Align::kCenter;
  Align pivot = Align::kCenter;
};

inline constexpr Place kFillParent{0, 0, kFull, kFull};

// The parent less a margin all round.
constexpr Place Inset(float margin) { return {0, 0, kFull - 2 * margin, kFull - 2 * margin}; }
// The parent less a margin at each side.
constexpr Place Inset(float left, float top, float right, float bottom) {
  return {(left - right) / 2, (bottom - top) / 2, kFull - left - right, kFull - top - bottom};
}

// An object, or any behaviour standing for its object: whatever a builder returns can be a parent.
struct Parent {
  Parent(Object& object) : object(object) {}
  Parent(const Behaviour& behaviour) : object(behaviour.object()) {}

  Object& object;
};

// A picture or its name, such as "Ui/coin". An empty name is no picture.
struct Picture {
  Picture() = default;
  Picture(Sprite sprite) : sprite(sprite) {}
  Picture(const std::string& name) : sprite(name.empty() ? Sprite() : FindSprite(name)) {}
  Picture(const char* name) : Picture(std::string(name)) {}

  Sprite sprite;
};

// Makes `object` a widget at that place, or moves it there.
Widget& SetPlace(Object& object, const Place& place, Vec2 naturalSize = {});

// Hides what a builder has made and hands it on: `auto& help = Hidden(AddPanel(...));`
template <class Made>
Made& Hidden(Made& made) {
  Parent(made).object.Hide();
  return made;
}

}  // namespace nivalune
