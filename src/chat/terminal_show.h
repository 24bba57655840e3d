#pragma once

#include <array>

#include "engine/scene/behaviour.h"

namespace nivalune {

class Text;

// The hacking show that a terminal plays over the chat. It sits on the TV panel.
class TerminalShow : public Behaviour {
 public:
  // Two errors, the code, and two more errors.
  std::array<Ref<Object>, 5> systemErrors;
  Ref<Text> code;
  // The words of the third error.
  Ref<Text> outcome;

  void Play(int terminalID);
  // However the show is left, the typing stops with it.
  void OnDisable() override;

 private:
  Routine DoTerminalEvent(int terminalID);
  Routine TypeFor(double seconds);

  RoutineHandle hackCo_;
};

}  // namespace nivalune
