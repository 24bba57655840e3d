/*
 * Gives graphics tests a small engine with a fixed seed and one camera, and steps it in frames of
 * 0.02 seconds: Run(2.1) makes 105 of them.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/sprite_renderer.h"

namespace nivalune {

// A 100 x 100 screen whose camera shows -5..5 both ways: ten pixels a unit.
class StageFixture : public testing::Test {
 protected:
  StageFixture() { camera_.clearColor = kBlack; }

  void Run(double seconds) {
    for (long frames = std::lround(seconds * 50); frames > 0; --frames) game_.Frame(0.02);
  }
  // One unit square.
  static Sprite Square(const std::string& name, Pixel color = {255, 255, 255, 255}) {
    return graphics().sprites().Add(name, Bitmap(kPixelsPerUnit, kPixelsPerUnit, color));
  }
  SpriteRenderer& Place(Sprite sprite, Vec2 at = {}, int order = 0) {
    return scene_.AddChild("Sprite", at).Add<SpriteRenderer>(sprite, order);
  }

  // Must be declared before scene_ and camera_, which refer to objects inside it and are set up in
  // this order.
  Engine game_{{.size = ScreenSize{100, 100}, .seed = 1}};
  Object& scene_ = game_.stage.scene();
  Camera& camera_ = scene_.AddChild("Camera").Add<Camera>();
};

}  // namespace nivalune
