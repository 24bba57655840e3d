#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/affine.h"
#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

namespace nivalune {

// An orthographic view that fills the screen, centred on its object and turned with it.
class Camera : public Behaviour {
 public:
  Camera();
  ~Camera() override;

  // The running camera marked `main`, or else the running one that draws last; none without any.
  static Camera* Main();
  // Of the running cameras that see a layer, the one that draws last.
  static Camera* LastSeeing(int layer);

  float size = 5;                   // Half the view's height, in world units.
  float depth = 0;                  // Cameras draw from the lowest depth up.
  std::uint32_t layerMask = ~0u;    // A bit for each layer that it sees.
  std::optional<Color> clearColor;  // Without one it draws over the cameras before it.
  bool main = false;

  bool SeesLayer(int layer) const { return layerMask >> layer & 1; }
  Rect WorldView() const;
  // Screen points are pixels from the bottom left.
  Vec2 ScreenToWorld(Vec2 screen) const { return ViewMatrix().Inverse().Point(screen); }
  Vec2 WorldToScreen(Vec2 world) const { return ViewMatrix().Point(world); }
  // From the world to the screen: as the rules see it, and as it is drawn between physics steps.
  Affine ViewMatrix() const;
  Affine DrawnViewMatrix() const;

  // For a camera that follows a body: call it in each late step, and the view glides between
  // physics steps just as the body does. It holds for this frame only.
  void GlideWith(const Object& followed, bool vertically);

 private:
  friend class Graphics;

  Affine ViewFrom(Vec2 centre) const;
  void EndGlide();

  bool gliding_ = false;
};

}  // namespace nivalune
