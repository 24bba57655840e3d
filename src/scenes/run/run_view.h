#pragma once

#include "engine/scene/object.h"

namespace nivalune {

// The cameras of the Run scene, and what hangs on them.
struct RunView {
  // Carries the Camera and the five camera behaviours, all disabled.
  Object& mainCamera;
  // Each has three layers as children, with both parallax scrollers. Only the first is shown; when
  // several are, dusk covers dark and dark covers normal, unless their depths are changed.
  Object& normalBGCamera;
  Object& darkBGCamera;
  Object& duskBGCamera;
  // Hidden.
  Object& rainPrefab2D;
};

RunView BuildRunView(Object& scene);

// The hidden flash panel. Its child 0 is the bolt for touch devices and child 1 for desktops.
Object& BuildLightningPanel(Object& canvas);

}  // namespace nivalune
