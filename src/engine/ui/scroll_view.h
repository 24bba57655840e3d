#pragma once

#include "engine/ui/widget.h"

namespace nivalune {

// A window onto a taller widget, which the player drags, flings or wheels up and down.
class ScrollView : public WidgetClip {
 public:
  // A child of this object. Its widget's height, times its scale, is what there is to scroll.
  Ref<Object> content;
  // Optional, and a child too: sized and moved to show the position, and can be dragged.
  Ref<Object> handle;
  // A notch of the wheel moves twice this far. Values meant for finer wheels count as 40.
  float sensitivity = 50;

  // 1 at the top, 0 at the bottom.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);
  // Puts something of the content as near the middle of the window as it can go.
  void ScrollTo(const Object& target);
  bool CanScroll() const { return Range() > 0; }

  bool TakesPresses() const override { return true; }
  void OnLateFrame() override;
  void OnDisable() override { speed_ = 0; }

 private:
  friend class WidgetEvents;

  // Distances are in this object's space; moving the content up is positive.
  void Drag(float distance, bool byHandle);
  void Wheel(float notches);
  bool Gliding() const;

  Rect ContentRect() const;
  float Range() const;
  // How much of the content lies above the window.
  float Offset() const;
  void SetOffset(float offset);
  float HandleTravel() const;
  void PlaceHandle();

  float speed_ = 0;
  bool dragged_ = false;
};

}  // namespace nivalune
