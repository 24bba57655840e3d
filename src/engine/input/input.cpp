/*
 * Queues input events as they are pushed and turns them into one frame's state when BeginFrame
 * runs. That call first clears what lasts a single frame, then applies events in order until one
 * has to wait. That one and everything behind it stay queued, so events are never reordered. The
 * queries see only what the last BeginFrame left.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace nivalune {

bool Input::AnyPressed(std::initializer_list<Key> keys) const {
  return std::ranges::any_of(keys, [this](Key key) { return Pressed(key); });
}

const Touch* Input::TouchBegan(size_t index) const {
  const bool began = index < touches_.size() && touches_[index].phase == TouchPhase::kBegan;
  return began ? &touches_[index] : nullptr;
}

void Input::PushKey(Key key, bool down) {
  events_.push_back({down ? Event::Kind::kKeyDown : Event::Kind::kKeyUp, key});
}

void Input::PushMouseMove(Vec2 position) {
  events_.push_back({.kind = Event::Kind::kMouseMove, .touch = {.position = position}});
}

void Input::PushWheel(float notches) {
  events_.push_back({.kind = Event::Kind::kWheel, .touch = {.position = {0, notches}}});
}

void Input::PushTouch(int64_t finger, TouchPhase phase, Vec2 position) {
  events_.push_back({.kind = Event::Kind::kTouch, .touch = {finger, phase, position}});
}

void Input::BeginFrame() {
  pressed_ = released_ = 0;
  wheel_ = 0;
  std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::kEnded; });
  // A finger that sends nothing in this frame must not seem to begin or move again.
  for (Touch& touch : touches_) touch.phase = TouchPhase::kStill;

  auto next = events_.begin();
  while (next != events_.end() && Apply(*next)) ++next;
  events_.erase(events_.begin(), next);
}

bool Input::Apply(const Event& event) {
  switch (event.kind) {
    case Event::Kind::kKeyDown:
    case Event::Kind::kKeyUp:
      return ApplyKey(event.key, event.kind == Event::Kind::kKeyDown);
    case Event::Kind::kMouseMove:
      // A click happens where the button moved, not where the mouse went next.
      if ((pressed_ | released_) & Bit(Key::kMouse0)) return false;
      mouse_ = event.touch.position;
      return true;
    case Event::Kind::kWheel:
      wheel_ += event.touch.position.y;
      return true;
    case Event::Kind::kTouch:
      return ApplyTouch(event.touch);
  }
  return true;
}

bool Input::ApplyKey(Key key, bool down) {
  // A repeat, such as a second key-down while the key is held, is used up without effect.
  if (down == Held(key)) return true;
  // With down and up queued together, the down sets pressed_, so the up waits until the next
  // BeginFrame has cleared it.
  if (Pressed(key) || Released(key)) return false;
  held_ ^= Bit(key);
  (down ? pressed_ : released_) |= Bit(key);
  return true;
}

bool Input::ApplyTouch(const Touch& touch) {
  const auto known = std::ranges::find(touches_, touch.finger, &Touch::finger);
  if (known == touches_.end()) {
    // A move or an end for a finger that is not listed is dropped.
    if (touch.phase != TouchPhase::kBegan) return true;
    // A finger lifted in this frame still holds its place, which the new one should have.
    if (std::ranges::count(touches_, TouchPhase::kEnded, &Touch::phase) > 0) return false;
    touches_.push_back(touch);
    return true;
  }
  // Even a move waits behind a beginning, which keeps the position where the finger first touched
  // for a whole frame.
  if (known->phase == TouchPhase::kBegan || known->phase == TouchPhase::kEnded) return false;
  *known = touch;
  return true;
}

}  // namespace nivalune
