/*
 * Cameras enter themselves in the list that Graphics keeps, and the static searches here walk that
 * list. The view matrices all come from ViewFrom, given either the object's true position or the
 * drawn one.
 */
#include "engine/graphics/camera.h"

#include "engine/engine.h"
#include "engine/graphics/graphics.h"

namespace nivalune {

Camera::Camera() { graphics().cameras_.push_back(this); }

Camera::~Camera() { std::erase(graphics().cameras_, this); }

Camera* Camera::Main() {
  const auto rank = [](const Camera* camera) { return std::pair(camera->main, camera->depth); };
  Camera* best = nullptr;
  for (Camera* camera : graphics().cameras_) {
    // The flag is compared before the depth, so a main camera at -1 beats another at 10. On a tie
    // the later made wins.
    if (camera->running() && (!best || rank(camera) >= rank(best))) best = camera;
  }
  return best;
}

Camera* Camera::LastSeeing(int layer) {
  Camera* last = nullptr;
  for (Camera* camera : graphics().cameras_) {
    if (!camera->running() || !camera->SeesLayer(layer)) continue;
    if (!last || camera->depth >= last->depth) last = camera;
  }
  return last;
}

Rect Camera::WorldView() const { return ViewMatrix().Inverse().Bounds({{}, ScreenPixels()}); }

Affine Camera::ViewMatrix() const { return ViewFrom(object().WorldPosition()); }

Affine Camera::DrawnViewMatrix() const { return ViewFrom(object().DrawnPosition()); }

Affine Camera::ViewFrom(Vec2 centre) const {
  const Vec2 screen = ScreenPixels();
  // Pixels to a world unit: with size 5 on a screen 1080 high, 1080 / 10 = 108.
  const Vec2 along = Direction(-object().rotation) * (screen.y / (2 * size));
  Affine view{along, {-along.y, along.x}, {}};
  // Puts `centre` in the middle of the screen.
  view.origin = screen / 2 - view.Vector(centre);
  return view;
}

void Camera::GlideWith(const Object& followed, bool vertically) {
  const Vec2 offset = followed.DrawnPosition() - followed.WorldPosition();
  object().drawOffset = {offset.x, vertically ? offset.y : 0};
  gliding_ = true;
}

void Camera::EndGlide() {
  if (std::exchange(gliding_, false)) object().drawOffset = {};
}

}  // namespace nivalune
