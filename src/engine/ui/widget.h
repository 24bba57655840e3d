#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace nivalune {

class Canvas;
class Painter;
class WidgetPart;

// Gives an object a rectangle. The object's position is that of the pivot, counted from the anchor
// point in the parent's rectangle, so widgets move, scale and turn like any other object.
class Widget : public Behaviour, public Anchor {
 public:
  // The object's widget, added if it has none.
  static Widget& Of(Object& object);
  // None for a plain object.
  static const Widget* On(const Object& object) {
    return static_cast<const Widget*>(object.anchor);
  }

  // Added to the span between the anchors; with both in one place it is simply the size.
  Vec2 size;
  // These three are shares of a rectangle, from its bottom left.
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};

  // Promises that its children stay this near its rectangle, so that a long list can skip drawing
  // the whole branch while it is scrolled out of sight.
  std::optional<float> cullMargin;
  // Hidden for now but soon shown, as a chest's prize is. Its pictures are read as if it were
  // shown, so that showing it reads nothing: with the canvas's first frame if it is foreseen by
  // then, and ahead of time if later.
  bool foreseen = false;

  void SetAnchor(Vec2 point) { anchorMin = anchorMax = point; }
  // Covers the parent, less a margin all round.
  void FillParent(float margin = 0);

  // In the object's own space.
  Rect LocalRect() const;
  Vec2 AnchorPoint() const override;
  const std::vector<WidgetPart*>& parts() const { return parts_; }

  void OnAttach() override { object().anchor = this; }

 private:
  friend class Canvas;
  friend class WidgetPart;

  Rect ParentRect() const;

  // Both of the same object.
  std::vector<WidgetPart*> parts_;
  const Canvas* canvas_ = nullptr;
};

// What a widget inherits from its canvas and from the widgets above it.
struct WidgetState {
  Affine toScreen;
  Rect clip;  // on the screen
  Color tint;
  bool interactable = true;
  bool blocksPresses = true;
  bool greyed = false;
  // Shown by this widget's image in place of its own picture; not handed down.
  Sprite look;
};

// A behaviour that gives a widget its looks or its reactions.
class WidgetPart : public Behaviour {
 public:
  Widget& widget() const { return Widget::Of(object()); }

  // Changes the state for this widget and those below it.
  virtual void Affect(WidgetState&) const {}
  virtual void AffectChildren(WidgetState&) const {}
  virtual void Draw(Painter&, const Rect& /*rect*/, const WidgetState&) {}
  virtual bool TakesPresses() const { return false; }

  // Even a hidden branch's parts are known.
  void OnAttach() final { widget().parts_.push_back(this); }
};

// Fades, locks or lets presses through a whole branch of widgets. A branch that is faded out
// entirely takes no presses.
class WidgetGroup : public WidgetPart {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksPresses = true;

  void Affect(WidgetState& state) const override;
};

// Cuts off what its children draw, and the presses they take, at the widget's edges.
class WidgetClip : public WidgetPart {
 public:
  void AffectChildren(WidgetState& state) const override;
};

// What images and texts have in common.
class Graphic : public WidgetPart {
 public:
  Color color;
  // Keeps presses on its rectangle from whatever lies beneath.
  bool blocksPresses = false;

  bool TakesPresses() const override { return blocksPresses; }
};

}  // namespace nivalune
