/*
 * Scrolls by moving the content's y, and works the offset out from the positions each time instead
 * of storing it. The content is moved only in SetOffset, which holds it between 0 and Range. Drags
 * set `speed_`, and OnLateFrame lets the content glide on with it in frames without a drag, then
 * places the handle.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/engine.h"

namespace nivalune {
namespace {

constexpr float kLeastSensitivity = 40;
constexpr float kSpeedKeptASecond = 0.135f;
constexpr float kSpeedFollowRate = 20;
constexpr float kRestingSpeed = 5;
// Above this a press only stops the list, and is no click on what happens to pass by.
constexpr float kGlidingSpeed = 250;
constexpr float kShortestHandle = 56;
constexpr float kHandleMargin = 6;

}  // namespace

Rect ScrollView::ContentRect() const {
  return content->LocalMatrix().Bounds(Widget::Of(*content).LocalRect());
}

float ScrollView::Range() const {
  return content ? std::max(0.f, ContentRect().Height() - widget().LocalRect().Height()) : 0;
}

float ScrollView::Offset() const {
  return content ? ContentRect().max.y - widget().LocalRect().max.y : 0;
}

void ScrollView::SetOffset(float offset) {
  const float allowed = std::clamp(offset, 0.f, Range());
  // Running into either end stops the glide.
  if (allowed != offset) speed_ = 0;
  // Moves by the difference, so it does not matter where the content's own origin lies.
  if (content) content->position.y += allowed - Offset();
}

float ScrollView::NormalizedPosition() const {
  return CanScroll() ? Clamp01(1 - Offset() / Range()) : 1;
}

void ScrollView::SetNormalizedPosition(float position) {
  speed_ = 0;
  SetOffset((1 - position) * Range());
}

void ScrollView::ScrollTo(const Object& target) {
  const Widget* box = Widget::On(target);
  const Vec2 middle = target.WorldMatrix().Point(box ? box->LocalRect().Centre() : Vec2{});
  // A target 150 below the window's centre adds 150 to the offset, as far as Range allows.
  speed_ = 0;
  SetOffset(Offset() + widget().LocalRect().Centre().y -
            object().WorldMatrix().Inverse().Point(middle).y);
}

void ScrollView::Drag(float distance, bool byHandle) {
  dragged_ = true;
  if (byHandle) {
    // The handle moves against the content, and by less: with a Range of 900 and a travel of 300,
    // pulling it down by 10 scrolls by 30.
    if (HandleTravel() > 0) SetOffset(Offset() - distance * Range() / HandleTravel());
    return;
  }
  const float seconds = engine().clock.realDelta();
  // Blends in the newest speed by frame time, a third of the way at 60 frames a second, so one
  // jerky frame does not decide the fling.
  if (seconds > 0) speed_ = Lerp(speed_, distance / seconds, seconds * kSpeedFollowRate);
  SetOffset(Offset() + distance);
}

void ScrollView::Wheel(float notches) {
  speed_ = 0;
  SetOffset(Offset() - notches * 2 * std::max(sensitivity, kLeastSensitivity));
}

bool ScrollView::Gliding() const { return std::fabs(speed_) > kGlidingSpeed; }

void ScrollView::OnLateFrame() {
  if (!std::exchange(dragged_, false)) {
    const float seconds = engine().clock.realDelta();
    // The power makes the slowing independent of the frame rate: 1000 falls to 135 after a second,
    // however many frames that took.
    speed_ = std::fabs(speed_) < kRestingSpeed ? 0 : speed_ * std::pow(kSpeedKeptASecond, seconds);
    // Also at rest: the content or the window may have changed its size.
    SetOffset(Offset() + speed_ * seconds);
  }
  if (handle) PlaceHandle();
}

float ScrollView::HandleTravel() const {
  return widget().LocalRect().Height() - 2 * kHandleMargin - Widget::Of(*handle).size.y;
}

void ScrollView::PlaceHandle() {
  handle->SetActive(CanScroll());
  if (!CanScroll()) return;
  const float window = widget().LocalRect().Height();
  // The handle's share of its track is the window's share of the content: a window of 400 with a
  // Range of 400 gives 388 * 400 / 800 = 194.
  Widget::Of(*handle).size.y =
      std::max(kShortestHandle, (window - 2 * kHandleMargin) * window / (window + Range()));
  // Needs the size set just above, which HandleTravel subtracts.
  handle->position.y = (NormalizedPosition() - 0.5f) * HandleTravel();
}

}  // namespace nivalune
