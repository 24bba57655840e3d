#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"

namespace nivalune {

class Text;

// The enemy's speech bubble: it types a line, holds it and fades. Its object has a WidgetGroup.
class TauntBubble : public Behaviour {
 public:
  // Its object has a TypeWriterText.
  Ref<Text> enemyTalkText;

  // Replaces any line that is still there.
  void Say(std::string_view line);

 private:
  Routine FadeTrashTalk();

  RoutineHandle fadeTT_;
};

}  // namespace nivalune
