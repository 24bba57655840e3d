/*
 * Turns input into holds, drags and clicks on widgets. BeginFrame drops the presses that ended
 * last frame, follows the rest, begins new ones, and then serves the wheel and the shortcuts. A
 * Press ties a pointer to the Pressable it holds, the ScrollView it may drag, or both; once a drag
 * starts, the Pressable is let go without a click. An ended press stays listed until the next
 * frame, so that TookPress still reports it.
 */
#include "engine/ui/widget_events.h"

#include <algorithm>
#include <limits>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget_search.h"

namespace nivalune {
namespace {

// The mouse shares the pointer field with the fingers, so it takes a number at the far end of the
// range.
constexpr int64_t kMouse = std::numeric_limits<int64_t>::min();
// In the scroll view's own units: a shakier finger than this is dragging.
constexpr float kDragThreshold = 14;

bool AnyShortcutKeyPressed(const Input& input) {
  for (int key = 0; key < static_cast<int>(Key::kCount); ++key) {
    if (Key(key) != Key::kMouse0 && input.Pressed(Key(key))) return true;
  }
  return false;
}

}  // namespace

WidgetEvents& widgetEvents() { return engine().Get<WidgetEvents>(); }

bool WidgetEvents::TookTouch(int64_t finger) const {
  return std::ranges::count(presses_, finger, &Press::pointer) > 0;
}

bool WidgetEvents::StoppedGlide(int64_t finger) const {
  const auto press = std::ranges::find(presses_, finger, &Press::pointer);
  return press != presses_.end() && press->stoppedGlide;
}

void WidgetEvents::BeginFrame() {
  const Input& input = engine().input;
  std::erase_if(presses_, [](const Press& press) { return press.ended; });
  // Old presses are followed before new ones begin, so a press is first followed in the frame
  // after its start.
  for (Press& press : presses_) Follow(press);
  for (const Touch& touch : input.touches()) {
    if (touch.phase == TouchPhase::kBegan) Begin(touch.finger, touch.position);
  }
  // Where the mouse doubles as a finger, the press must count once.
  if (input.touches().empty() && input.Pressed(Key::kMouse0)) Begin(kMouse, input.mousePosition());
  if (input.wheel() != 0) TurnWheel();
  if (AnyShortcutKeyPressed(input)) RunShortcuts();
}

void WidgetEvents::Begin(int64_t pointer, Vec2 position) {
  const WidgetHit hit = HitAt(position);
  // Cleared before the early return, so a press on nothing also deselects.
  selected_ = nullptr;
  if (!hit.object) return;

  Press press{.pointer = pointer, .position = position};
  // A view follows one press at a time; a second finger on it can still hold a button, but drags
  // nothing.
  if (hit.view && std::ranges::none_of(presses_, [&](auto& p) { return p.view == hit.view; })) {
    press.view = hit.view;
    press.pixelsPerUnit = ToScreen(hit.view->object()).yAxis.Length();
    press.onHandle = hit.object == hit.view->handle;
    // Noted before the speed is set to 0, because what counts is whether the view was moving when
    // the finger came down.
    press.stoppedGlide = hit.view->Gliding();
    hit.view->speed_ = 0;
  }
  // Neither a press that stopped a glide nor one on a control already held takes hold, so it
  // cannot end in a click.
  if (hit.pressable && !hit.pressable->held() && !press.stoppedGlide) press.held = hit.pressable;
  presses_.push_back(press);
  if (press.held) {
    selected_ = press.held->object();
    press.held->SetHeld(true);
  }
}

void WidgetEvents::Follow(Press& press) {
  const Input& input = engine().input;
  Vec2 position = input.mousePosition();
  press.ended = !input.Held(Key::kMouse0);
  if (press.pointer != kMouse) {
    const auto touch = std::ranges::find(input.touches(), press.pointer, &Touch::finger);
    // A finger that vanished without an end phase counts as lifted at the last stored position.
    const bool lost = touch == input.touches().end();
    press.ended = lost || touch->phase == TouchPhase::kEnded;
    position = lost ? press.position : touch->position;
  }
  // Dragging comes before the test for a click, so a last movement past the threshold still
  // prevents one.
  if (press.view && press.view->running()) Drag(press, position);

  Pressable* held = press.held;
  if (!held || (!press.ended && !press.dragging && held->running())) return;
  // Only the place of release matters: a pointer that slid off and came back still clicks.
  const bool clicked = press.ended && !press.dragging && HitAt(position).pressable == held;
  press.held = nullptr;
  held->SetHeld(false);
  if (!clicked) return;
  selected_ = held->object();
  held->Click();
}

void WidgetEvents::Drag(Press& press, Vec2 position) {
  // Until the drag starts, press.position stays at the start, so slow movement adds up. At 2
  // pixels per unit, 30 pixels make 15 units, which passes the threshold of 14; from then on the
  // distance is counted from the last position.
  const float distance = (position.y - press.position.y) / press.pixelsPerUnit;
  // Once set, this stays set, so moving back to the start does not turn the drag into a click.
  press.dragging |= std::fabs(distance) > kDragThreshold && press.view->CanScroll();
  if (!press.dragging) return;
  press.position = position;
  press.view->Drag(distance, press.onHandle && press.view->handle);
}

void WidgetEvents::TurnWheel() {
  const Input& input = engine().input;
  if (ScrollView* view = HitAt(input.mousePosition()).view) view->Wheel(input.wheel());
}

void WidgetEvents::RunShortcuts() {
  const auto pressed = [](Key key) { return engine().input.Pressed(key); };
  const std::vector<ShownWidget> widgets = ShownWidgets();
  // The topmost only: one key never does two things.
  for (auto shown = widgets.rbegin(); shown != widgets.rend(); ++shown) {
    Pressable* target = RunningPart<Pressable>(*shown->object);
    if (!target || target->held() || std::ranges::none_of(target->shortcuts, pressed)) continue;
    // The key works only where a press at the control's centre would reach it, so a covered or
    // locked control is passed over.
    if (HitAt(shown->ScreenRect().Centre()).pressable != target) continue;
    selected_ = target->object();
    target->SetHeld(true);
    // Held and released at once, so that the control goes through the same steps as with a real
    // press before its click.
    target->SetHeld(false);
    target->Click();
    return;
  }
}

}  // namespace nivalune
