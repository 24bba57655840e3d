#pragma once

#include "engine/scene/behaviour.h"

namespace nivalune {

class Text;

// The chapter's title card. Showing it plays it, with the FadeCanvasGroup on its object; it hides
// itself afterwards.
class ChangeChapter : public Behaviour {
 public:
  Ref<Text> chapterText;
  Ref<Text> chapterName;

  void OnEnable() override;

 private:
  Routine ShowCard();
};

}  // namespace nivalune
