#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace nivalune {

// Rolls a date in the Text of its first child, whose digits settle one by one over 3.2 s. Showing
// it starts it.
class TimeText : public Behaviour {
 public:
  // In the form "2028.11.27". May be written just after showing it.
  std::string targetTime = "0000.00.00";

  void OnEnable() override;
  void OnFrame() override;

 private:
  std::string& Digits() const;

  double shownAt_ = 0;
};

}  // namespace nivalune
