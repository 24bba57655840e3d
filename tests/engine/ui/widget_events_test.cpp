/*
 * Feeds simulated mouse, touch, key and wheel input to the widget event system and checks which
 * widgets answer and in what order. Buttons and toggles append to one shared log string, so a
 * single comparison covers both the callbacks that ran and their sequence. The scroll tests put
 * the same buttons inside a scroll view, where a press can become a click, a drag or the catching
 * of a glide.
 */
#include "engine/ui/widget_events.h"

#include "engine/ui/image.h"
#include "engine/ui/screen_test.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"

namespace nivalune {
namespace {

class PressTest : public ScreenTest {
 protected:
  // Logs v for a press, ^ for a release and its letter for a click.
  Button& AddButton(Object& parent, Vec2 at, char letter) {
    Button& button = Add<Button>(parent, at, {100, 100});
    button.onPress = [this] { log_ += 'v'; };
    button.onRelease = [this] { log_ += '^'; };
    button.onClick = [this, letter] { log_ += letter; };
    return button;
  }
  std::string TakeLog() { return std::exchange(log_, {}); }

  std::string log_;
};

TEST_F(PressTest, AClickBeginsAndEndsOnTheButtonAndIsNoTapOnTheWorld) {
  Button& button = AddButton(root, {100, 0}, 'a');
  Mouse({100, 0}, true);
  EXPECT_TRUE(widgetEvents().TookPress());
  // The button spans 50 to 150 across, so the pointer has moved but is still on it and the click
  // counts.
  Mouse({140, 40}, false);
  EXPECT_TRUE(widgetEvents().TookPress());
  EXPECT_EQ(widgetEvents().selected(), &button.object());
  EXPECT_EQ(TakeLog(), "v^a");

  Mouse({0, 0}, true);
  EXPECT_FALSE(widgetEvents().TookPress());
  Mouse({100, 0}, false);
  Mouse({100, 0}, true);
  Mouse({0, 0}, false);
  EXPECT_EQ(TakeLog(), "v^");

  Mouse({100, 0}, true);
  button.object().Destroy();
  Frames();
  Mouse({100, 0}, false);
  EXPECT_EQ(TakeLog(), "v");
}

TEST_F(PressTest, WhatIsCoveredOrLockedIgnoresPressesAndShortcuts) {
  Button& button = AddButton(root, {}, 'a');
  button.shortcuts = {Key::kXboxA};
  WidgetGroup& group = root.Add<WidgetGroup>();
  Image& cover = Add<Image>(root, {}, {300, 300});
  const auto tapAndKey = [&] {
    Tap({});
    for (const bool down : {true, false}) game.input.PushKey(Key::kXboxA, down);
    Frames(2);
    return TakeLog();
  };
  EXPECT_EQ(tapAndKey(), "v^av^a");
  // Flips one flag at a time and puts it back, so each must block on its own. The log above held
  // one v^a from the tap and one from the key; an empty log means that both are stopped.
  for (bool* flag :
       {&cover.blocksPresses, &button.interactable, &group.interactable, &group.blocksPresses}) {
    *flag = !*flag;
    EXPECT_EQ(tapAndKey(), "");
    *flag = !*flag;
  }
}

TEST_F(PressTest, ASmallButtonReachesOutButNotOverItsNeighbour) {
  AddButton(root, {0, 0}, 'a').widget().size = {40, 40};
  AddButton(root, {44, 0}, 'b').widget().size = {40, 40};
  // Button a spans -20 to 20 and b 24 to 64. The tap at -45 is out of reach, -35 and 80 are just
  // near enough, and 15 goes to a although b is only 9 away.
  for (const float x : {-45, -35, 15, 80}) Tap({x, 0});
  EXPECT_EQ(TakeLog(), "v^av^av^b");
}

TEST_F(PressTest, AnOverlayIsAboveTheWorldWhoseCanvasesAreSeenThroughTheCamera) {
  scene.AddChild("Camera", {5, 0}).Add<Camera>();
  Object& sign = scene.AddChild("Sign", {6, 0});
  sign.scale = Vec2{1, 1} / kPixelsPerUnit;
  sign.Add<Canvas>(Canvas::Space::kWorld).order = 99;
  AddButton(sign, {}, 'w');
  AddButton(root, {200, 0}, 'o');
  Tap({100, 0});
  Tap({170, 0});
  EXPECT_EQ(TakeLog(), "v^wv^o");
}

TEST_F(PressTest, FingersPressApartAndAMouseThatDoublesAsOneCountsOnce) {
  AddButton(root, {}, 'a');
  const Vec2 middle = ScreenRect().Centre();
  game.input.PushTouch(1, TouchPhase::kBegan, {5, 5});
  game.input.PushTouch(2, TouchPhase::kBegan, middle);
  // The mouse goes down where finger 2 already is, and the log must still show one press and one
  // click.
  Mouse({}, true);
  EXPECT_FALSE(widgetEvents().TookTouch(1));
  EXPECT_TRUE(widgetEvents().TookTouch(2));
  game.input.PushTouch(2, TouchPhase::kEnded, middle);
  Mouse({}, false);
  EXPECT_EQ(TakeLog(), "v^a");
}

TEST_F(PressTest, AGroupSwitchesTheOldToggleOffBeforeReportingTheNew) {
  ToggleGroup& group = root.Add<ToggleGroup>();
  for (const int i : {0, 1}) {
    Toggle& toggle = Add<Toggle>(root, {i * 200.f, 0}, {100, 100});
    toggle.onChange = [this, i](bool on) { log_ += (on ? "+" : "-") + std::to_string(i); };
    group.Add(toggle);
  }
  // The third tap hits the toggle that is already on and logs nothing, because the group does not
  // yet allow none.
  for (const float x : {0, 200, 200}) Tap({x, 0});
  EXPECT_EQ(TakeLog(), "+0-0+1");
  group.allowNone = true;
  for (const float x : {200, 0}) Tap({x, 0});
  group.SwitchAllOff();
  EXPECT_EQ(TakeLog(), "-1+0-0");
}

// A window 400 high onto 2400, with buttons at its middle and 300 below.
class ScrollTest : public PressTest {
 protected:
  ScrollTest() {
    view.content = Add<Image>(view.object(), {}, {400, 2400}).object();
    AddButton(*view.content, {0, 1000}, 'a');
    AddButton(*view.content, {0, 700}, 'b');
    view.SetNormalizedPosition(1);
  }
  // Position 1 is the top, and 2400 of content less the 400 of the window leaves 2000 to scroll,
  // so 0.9 reads as 200.
  float Scrolled() const { return (1 - view.NormalizedPosition()) * 2000; }

  ScrollView& view = Add<ScrollView>(root, {}, {400, 400});
};

TEST_F(ScrollTest, ADragCancelsTheClickAndGlidesOnUntilItIsCaught) {
  // Button b lies here but outside the window, so it must not answer. The press after it moves by
  // only 5, which is too little for a drag, and still clicks a.
  Tap({0, -300});
  Mouse({}, true);
  Mouse({0, 5}, false);
  EXPECT_EQ(TakeLog(), "v^a");

  for (int y = 0; y <= 200; y += 20) Mouse({0, static_cast<float>(y)}, y < 200);
  EXPECT_NEAR(Scrolled(), 200, 0.1);
  Frames(5);
  const float caught = Scrolled();
  EXPECT_GT(caught, 270);
  // By now b has glided under the pointer, yet this tap only stops the glide. The v^ logged below
  // is the drag's own press on a, without its click.
  Tap({});
  Frames(10);
  EXPECT_NEAR(Scrolled(), caught, 0.1);
  EXPECT_EQ(TakeLog(), "v^");
  Tap({});
  EXPECT_EQ(TakeLog(), "v^b");
}

TEST_F(ScrollTest, TheWheelAndTheHandleScrollWithinTheContent) {
  const auto wheel = [&](float notches) {
    game.input.PushWheel(notches);
    Mouse({}, false);
    return Scrolled();
  };
  EXPECT_NEAR(wheel(1), 0, 0.1);
  EXPECT_NEAR(wheel(-3), 300, 0.1);
  EXPECT_NEAR(wheel(-99), 2000, 0.1);

  Image& handle = Add<Image>(view.object(), {190, 0}, {20, 0});
  handle.blocksPresses = true;
  view.handle = handle.object();
  Frames();
  // The view moves the handle along with the content, so the press goes to where it is now.
  // Dropping it at the window's middle must give half of the 2000.
  Mouse(view.handle->position, true);
  Mouse({190, 0}, false);
  Frames(10);
  EXPECT_NEAR(Scrolled(), 1000, 0.1);

  // Content shorter than the window rests against its top: 200 less half of 100 is 150.
  Widget::Of(*view.content).size.y = 100;
  Frames();
  EXPECT_NEAR(view.content->position.y, 150, 0.1);
  EXPECT_FALSE(view.handle->shown());
}

}  // namespace
}  // namespace nivalune
