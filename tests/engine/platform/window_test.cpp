/*
 * Checks how a picture is fitted into a window and how SDL events reach the Input. Each Frame
 * pushes its events onto SDL's queue, lets the pump handle them and then begins an input frame, so
 * state is read only after both.
 */
#include "engine/platform/window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/event_pump.h"

namespace nivalune {
namespace {

TEST(WindowTest, ThePictureIsTheLargestOfItsShapeInTheMiddle) {
  // The height limits here: 1440 * 9 / 16 = 810, and (2560 - 810) / 2 = 875 is left on each side.
  EXPECT_EQ(FitPicture({2560, 1440}, {9, 16}), (PixelRect{875, 0, 810, 1440}));
  EXPECT_EQ(FitPicture({1080, 2340}, {9, 16}), (PixelRect{0, 210, 1080, 1920}));
  EXPECT_EQ(FitPicture({1080, 2340}, {1080, 2340}), (PixelRect{0, 0, 1080, 2340}));
}

class EventPumpTest : public testing::Test {
 protected:
  void Frame(std::initializer_list<SDL_Event> events = {}) {
    for (SDL_Event event : events) SDL_PushEvent(&event);
    pump_.Pump();
    input_.BeginFrame();
  }

  Window window_{Window::Offscreen{{100, 200}}};
  Input input_;
  // Takes the two members above, so it must be declared after them.
  EventPump pump_{window_, input_, true};
};

TEST_F(EventPumpTest, TheMouseIsAFingerBesideRealOnesWithYUp) {
  Frame({{.button = {.type = SDL_MOUSEBUTTONDOWN,
                     .button = SDL_BUTTON_LEFT,
                     .state = SDL_PRESSED,
                     .x = 10,
                     .y = 20}},
         {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.5, .y = 0.75}}});
  EXPECT_TRUE(input_.Pressed(Key::kMouse0));
  ASSERT_EQ(input_.touches().size(), 2);
  // SDL counts y from the top, so 20 in a window 200 high becomes 180. Fingers come as fractions:
  // 0.75 of the way down gives 50.
  EXPECT_LT(Distance(input_.touches()[0].position, {10, 180}), 1);
  EXPECT_EQ(input_.touches()[1].position, (Vec2{50, 50}));
}

TEST_F(EventPumpTest, AGamepadMayComeAndGoWithAButtonDown) {
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  const int pad = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 0);
  // SDL finds a joystick by its instance only once it is open, so the pump needs this frame first.
  Frame();
  SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(pad)),
                               SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
  Frame();
  EXPECT_TRUE(input_.Pressed(Key::kXboxB));
  // B is still down and no release was set, yet the key must not stay held.
  SDL_JoystickDetachVirtual(pad);
  Frame();
  EXPECT_FALSE(input_.Held(Key::kXboxB));
}

TEST_F(EventPumpTest, MinimisingPausesUntilTheWindowIsBack) {
  Frame({{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}}});
  EXPECT_TRUE(pump_.paused());
  Frame({{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}}});
  EXPECT_FALSE(pump_.paused());
}

}  // namespace
}  // namespace nivalune
