#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/input/key.h"
#include "engine/math/vec2.h"

namespace nivalune {

enum class TouchPhase { kBegan, kMoved, kStill, kEnded };

struct Touch {
  int64_t finger = 0;
  TouchPhase phase = TouchPhase::kBegan;
  Vec2 position;
};

// This frame's input. Positions are pixels from the picture's bottom left corner.
class Input {
 public:
  bool Pressed(Key key) const { return pressed_ & Bit(key); }
  bool Released(Key key) const { return released_ & Bit(key); }
  bool Held(Key key) const { return held_ & Bit(key); }
  bool AnyPressed(std::initializer_list<Key> keys) const;

  Vec2 mousePosition() const { return mouse_; }
  // Notches turned in this frame; away from the player is positive.
  float wheel() const { return wheel_; }
  // Oldest first. A touch stays for the frame in which it ends.
  const std::vector<Touch>& touches() const { return touches_; }
  // The touch at that place in touches(), if it began in this frame.
  const Touch* TouchBegan(size_t index) const;

  // Events wait for the next frame. One that would undo another of the same frame waits for the
  // frame after, so even the shortest press is seen going down and coming up.
  void PushKey(Key key, bool down);
  void PushMouseMove(Vec2 position);
  void PushWheel(float notches);
  void PushTouch(int64_t finger, TouchPhase phase, Vec2 position);

  void BeginFrame();

 private:
  struct Event {
    enum class Kind { kKeyDown, kKeyUp, kMouseMove, kWheel, kTouch };
    Kind kind;
    Key key = Key::kCount;
    Touch touch;
  };

  static constexpr uint32_t Bit(Key key) { return 1u << static_cast<int>(key); }
  // Each returns false when the event has to wait.
  bool Apply(const Event& event);
  bool ApplyKey(Key key, bool down);
  bool ApplyTouch(const Touch& touch);

  std::vector<Event> events_;
  std::vector<Touch> touches_;
  uint32_t held_ = 0;
  uint32_t pressed_ = 0;
  uint32_t released_ = 0;
  Vec2 mouse_;
  float wheel_ = 0;
};

}  // namespace nivalune
