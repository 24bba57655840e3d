#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace nivalune {

class Text;

// The things of the Run scene that the set-up, the clear and the story's scripts all handle. The
// scene's builder sets them; those of one level are absent on the others.
struct RunProps {
  // Builds a level's file as a child of the scene, with its origin at `offset`.
  std::function<Object&(int level, Vec2 offset)> buildLevel;
  // On levels 1 and 75 it is the Kizuna bow.
  Ref<Object> key;

  Ref<Object> mainCamera, normalBGCamera, darkBGCamera, duskBGCamera;
  Ref<Object> rainPrefab2D, fireworks;

  // Its object has a BlinkingText.
  Ref<Text> tipText;
  // A heading with a TimeText.
  Ref<Object> timeText;
  Ref<Object> lightningPanel, lightPanel, timePanel;
  // The moon of level 92, and the flood of light that he comes and goes in.
  Ref<Object> vada, vadaPanel;
  Ref<Object> leftHalfPanel, rightHalfPanel;
  // Shown in place of the title of level 24; it opens the title when it ends.
  Ref<Object> the24Panel;

  // The bow that the heroine drops on level 64, and where she lies on level 75.
  Ref<Object> droppedBow, zorineBody75;
  Ref<Object> fakeKizunaBow76;
  // At the clear of level 90 the ground takes on Infinity's colour.
  std::function<void(Object& level)> stainGround;

  // Strikes, with thunder.
  void ShowLightning() const;
};

}  // namespace nivalune
