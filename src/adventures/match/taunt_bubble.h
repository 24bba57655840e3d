#pragma once

#include <array>
#include <string_view>

#include "engine/scene/behaviour.h"

namespace nivalune {

class Image;
class Text;

// The enemy's speech bubble: it types a line, holds it and fades.
class TauntBubble : public Behaviour {
 public:
  // The bubble and its tail, each with a FadeOutSprite that is enabled when the line fades.
  std::array<Ref<Image>, 2> bubble;
  // Its object has a TypeWriterText and a FadeTextDis, disabled until the line fades.
  Ref<Text> enemyTalkText;

  // Replaces any line that is still there, opaque at once.
  void Say(std::string_view line);

 private:
  Routine FadeTrashTalk();

  RoutineHandle fadeTT_;
};

}  // namespace nivalune
