#pragma once

#include <optional>
#include <string>

#include "engine/scene/behaviour.h"

// Both type into the Text on their own object, in game time. On an enable with no `completeText`
// they take what that Text holds; after that they remember it.

namespace nivalune {

// Spreads a whole text over a fixed time.
class TypeWriterText : public Behaviour {
 public:
  explicit TypeWriterText(float fadeInDuration = 1) : fadeInDuration(fadeInDuration) {}

  float fadeInDuration;
  std::optional<std::string> completeText;

  // Types what the Text holds now. While hidden, it waits to be shown.
  void Restart();
  bool typing() const { return typeCo_.running(); }

  void OnEnable() override;

 private:
  Routine PlayText(std::string line);

  RoutineHandle typeCo_;
};

// Types at a fixed speed, and rewrites the Text in every frame.
class TypeWriterTextCPS : public Behaviour {
 public:
  explicit TypeWriterTextCPS(int charsPerSecond = 60) : charsPerSecond(charsPerSecond) {}

  int charsPerSecond;
  std::optional<std::string> completeText;

  void Restart();

  void OnEnable() override { Restart(); }
  void OnFrame() override;

 private:
  float elapsedTime_ = 0;
};

}  // namespace nivalune
