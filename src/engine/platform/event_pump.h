#pragma once

#include <cstdint>

#include "engine/input/input.h"

union SDL_Event;

namespace nivalune {

class Window;

// Turns the platform's events into the game's input, and notes what they ask of the app.
class EventPump {
 public:
  EventPump(Window& window, Input& input, bool mouseIsFinger);
  EventPump(const EventPump&) = delete;
  ~EventPump();

  // Takes the events that have come. While the app is paused it sleeps until there is one.
  void Pump();

  bool quitAsked() const { return quitAsked_; }
  bool paused() const { return paused_; }

 private:
  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_Event& event);
  void HandleKey(const SDL_Event& event);
  void HandleMouseButton(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event, TouchPhase phase);
  void MoveMouseFinger(std::uint32_t mouse, TouchPhase phase, Vec2 position);

  Window& window_;
  Input& input_;
  bool mouseIsFinger_;
  bool quitAsked_ = false;
  bool paused_ = false;
};

}  // namespace nivalune
