#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/ui/canvas.h"

namespace nivalune {

// A game with one empty canvas, and the means to press on it.
class ScreenTest : public testing::Test {
 protected:
  // `at` is counted from the middle of the parent.
  template <class Part>
  static Part& Add(Object& parent, Vec2 at, Vec2 size) {
    Object& object = parent.AddChild("Widget", at);
    Widget::Of(object).size = size;
    return object.Add<Part>();
  }

  void Frames(int count = 1) {
    while (count-- > 0) game.Frame(1.0 / 60);
  }
  // Points are counted from the middle of the screen.
  void Mouse(Vec2 point, bool down) {
    game.input.PushMouseMove(ScreenRect().Centre() + point);
    game.input.PushKey(Key::kMouse0, down);
    Frames();
  }
  void Tap(Vec2 point) {
    Mouse(point, true);
    Mouse(point, false);
  }

  Engine game{{.seed = 1}};
  Object& scene = game.stage.scene();
  Canvas& canvas = scene.AddChild("Canvas").Add<Canvas>();
  Object& root = canvas.object();
};

}  // namespace nivalune
