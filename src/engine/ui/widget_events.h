#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/object.h"
#include "engine/system.h"

namespace nivalune {

class Pressable;
class ScrollView;

// Hands presses, drags, the wheel and shortcuts to the widgets at the start of each frame.
class WidgetEvents : public System {
 public:
  // Whether a finger or the left mouse button is on a press that a widget took, from the frame in
  // which it began to the one in which it ended. Such a press is no tap on the world.
  bool TookPress() const { return !presses_.empty(); }
  bool TookTouch(int64_t finger) const;
  // That finger came down on a list that was still gliding, which is no tap on what passed by.
  bool StoppedGlide(int64_t finger) const;
  // The button, toggle or drop-down pressed last; none after a press anywhere else.
  Object* selected() const { return selected_; }

  void BeginFrame() override;

 private:
  // A press that began on a widget.
  struct Press {
    int64_t pointer = 0;
    Vec2 position;
    Ref<Pressable> held;
    Ref<ScrollView> view;
    float pixelsPerUnit = 1;  // of the view
    bool onHandle = false;
    bool stoppedGlide = false;
    bool dragging = false;
    bool ended = false;
  };

  void Begin(int64_t pointer, Vec2 position);
  void Follow(Press& press);
  void Drag(Press& press, Vec2 position);
  void TurnWheel();
  void RunShortcuts();

  std::vector<Press> presses_;
  Ref<Object> selected_;
};

WidgetEvents& widgetEvents();

}  // namespace nivalune
