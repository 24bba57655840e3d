/*
 * Feeds events to Input between frames and checks that those too quick for one frame are spread
 * over several, with none lost.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace nivalune {
namespace {

TEST(InputTest, AClickWithinOneFrameIsSeenGoingDownAndComingUp) {
  Input input;
  input.PushMouseMove({10, 10});
  input.PushKey(Key::kMouse0, true);
  input.PushKey(Key::kMouse0, false);
  // This move comes after the release, and the release waits for the second frame, so the position
  // stays at (10, 10) until the third.
  input.PushMouseMove({90, 90});
  input.BeginFrame();
  EXPECT_TRUE(input.Pressed(Key::kMouse0) && input.Held(Key::kMouse0));
  input.BeginFrame();
  EXPECT_TRUE(input.Released(Key::kMouse0) && !input.Pressed(Key::kMouse0));
  EXPECT_EQ(input.mousePosition(), (Vec2{10, 10}));
  input.BeginFrame();
  EXPECT_EQ(input.mousePosition(), (Vec2{90, 90}));
}

TEST(InputTest, TouchesKeepTheirOrderAndPassThroughTheirPhases) {
  Input input;
  input.PushTouch(7, TouchPhase::kBegan, {1, 1});
  input.BeginFrame();
  input.PushTouch(3, TouchPhase::kBegan, {2, 2});
  input.PushTouch(3, TouchPhase::kEnded, {2, 2});
  input.BeginFrame();
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::kStill);
  ASSERT_TRUE(input.TouchBegan(1));
  EXPECT_EQ(input.TouchBegan(1)->finger, 3);

  // One thumb lifts as the other lands: the new press must still count as the first touch.
  input.PushTouch(7, TouchPhase::kEnded, {1, 1});
  input.PushTouch(4, TouchPhase::kBegan, {3, 3});
  // Fingers 7 and 3 are both shown ending in this frame. Finger 4 waits for the next one, when
  // their places are free and it can begin at index 0.
  input.BeginFrame();
  EXPECT_EQ(input.touches()[1].phase, TouchPhase::kEnded);
  input.BeginFrame();
  ASSERT_TRUE(input.TouchBegan(0));
  EXPECT_EQ(input.touches().size(), 1u);
}

}  // namespace
}  // namespace nivalune
