#pragma once

#include <functional>
#include <optional>

#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"
#include "engine/ui/widget.h"

namespace nivalune {

// Draws the widgets below it, parents first, as one thing of its `order`. Inside another canvas it
// brings only that order of its own.
class Canvas : public Drawable {
 public:
  // On the screen it sizes and places its own object; in the world it is left where it is put.
  enum class Space { kScreen, kWorld };
  using Visit = std::function<void(const Widget&, const WidgetState&)>;

  explicit Canvas(Space where = Space::kScreen) : where_(where) {}

  // With a camera, a screen canvas is sorted among the things on its layer, and its object lies
  // over the camera's view, so sprites can be its children. Without, it is over all cameras, and
  // its world positions are screen pixels.
  Ref<Camera> camera;
  // The screen that its widgets are laid out for.
  Vec2 referenceSize{720, 1280};
  // Scales to the screen's width (0), its height (1) or between. None shows all of the reference.
  std::optional<float> match;

  // Screen pixels to one of a screen canvas.
  float ScreenScale() const;
  // Takes up changed settings now rather than before the next drawing.
  void Place();

  // Calls `visit` with each of its shown widgets, in drawing order.
  void Walk(const Visit& visit) const;
  // The running canvases, in drawing order.
  static std::vector<Canvas*> All();
  // What an object inherits and adds, wherever it is.
  static WidgetState StateOf(const Object& object);

  void OnCreate() override { Place(); }
  void OnEnable() override;
  void OnDisable() override;
  void Draw(Painter& painter, const Affine& view) override;

 private:
  // The outermost canvas at or above an object.
  static const Canvas* RootOf(const Object& object);
  // `toScreen` is that of `top`, the outermost canvas's object or else the object itself.
  static WidgetState Inherit(const Object& object, const Object& top, const Affine& toScreen);
  Affine ScreenMatrix() const;
  // Widgets out of sight, and hidden ones that are foreseen, are left out and handed to `culled`
  // if there is one. With `foreseeing`, hidden ones that are foreseen are walked as if shown.
  void WalkFrom(const Object& object, WidgetState state, const Visit& visit, const Visit* culled,
                bool foreseeing = false) const;

  Space where_;
  bool drawn_ = false;
};

// In pixels.
Rect ScreenRect();

}  // namespace nivalune
