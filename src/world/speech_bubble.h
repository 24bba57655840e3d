#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"
#include "world/speaker.h"

namespace nivalune {

class Camera;
class Text;

// The level's one speech bubble. It fits itself round a line, types it in the speaker's colour, and
// follows the speaker without leaving the screen. Scripts use it through Say and HideBubble.
class SpeechBubble : public Behaviour {
 public:
  // Set by its builder, since it starts hidden.
  static inline Ref<SpeechBubble> instance;

  Ref<Text> bubbleText;
  Ref<Object> tail;
  Ref<Camera> camera;
  // Seconds for a whole line.
  double typeTime = 1;

  void Show(Speaker speaker, std::string_view line);
  Speaker speaker() const { return speaker_; }

  void OnLateFrame() override;

 private:
  void FitLine();
  void PointAt(Vec2 crown);

  Speaker speaker_ = kZadov;
  double shownAt_ = 0;
};

}  // namespace nivalune
