/*
 * Draws small canvases and reads back either pixels or the counts of a CountingDevice. At turns
 * offsets from the middle of a 720 by 1280 screen into pixels, with y upwards, and takes a new
 * screenshot on each call. The last two tests put a device of their own in place for a while and
 * count its uploads and quads.
 */
#include "engine/graphics/graphics.h"
#include "engine/graphics/render_device.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_test.h"
#include "engine/ui/widget_search.h"

namespace nivalune {
namespace {

class CanvasTest : public ScreenTest {
 protected:
  static Image& AddSolid(Object& parent, Vec2 size, uint32_t rgb) {
    Image& image = Add<Image>(parent, {}, size);
    image.solid = true;
    image.color = Color::Hex(rgb);
    return image;
  }
  static Pixel At(int x, int y) { return graphics().Screenshot().At(360 + x, 640 - y); }
};

TEST_F(CanvasTest, AnchoredWidgetsFollowTheEdgesOfEveryScreen) {
  Widget& bar = Widget::Of(root.AddChild("Bar"));
  bar.anchorMin = {0, 1};
  bar.anchorMax = {1, 1};
  bar.pivot = {0.5f, 1};
  bar.size = {-40, 100};
  Widget& corner = Widget::Of(bar.object().AddChild("Corner", {-30, 10}));
  corner.SetAnchor({1, 0});

  // Canvas units scale by the smaller of width / 720 and height / 1280. For 1080 by 2340 that is
  // 1.5, so the canvas is 720 by 1560 and the corner lies at 670, 1470, which is 1005, 2205 in
  // pixels.
  const std::pair<ScreenSize, Vec2> cases[] = {
      {{720, 1280}, {670, 1190}}, {{1080, 2340}, {1005, 2205}}, {{1536, 2048}, {1456, 1904}}};
  for (const auto& [screen, expected] : cases) {
    game.screen = screen;
    Frames();
    EXPECT_LT(Distance(ScreenPosition(corner.object()), expected), 0.01f) << screen.width;
    EXPECT_LT(Distance(corner.object().WorldPosition(), expected), 0.01f) << screen.width;
  }
}

TEST_F(CanvasTest, ACameraCanvasFollowsItsCameraAndSpacesConvert) {
  canvas.camera = scene.AddChild("Camera").Add<Camera>();
  Object& icon = Add<Image>(root, {128, 0}, {}).object();
  canvas.camera->object().position = {10, 20};
  Frames();
  EXPECT_LT(Distance(icon.WorldPosition(), {11, 20}), 0.001f);
  // 128 canvas units are one world unit here, so a coin 1 to the left of the camera and 2 above it
  // lands at -128, 256.
  SetScreenPosition(icon, ScreenPosition(scene.AddChild("Coin", {9, 22})));
  EXPECT_LT(Distance(icon.position, {-128, 256}), 0.01f);
}

TEST_F(CanvasTest, AnInnerCanvasSortsByItselfButIsStillClippedAndFaded) {
  Object& window = Add<WidgetClip>(root, {}, {200, 200}).object();
  Canvas& inner = window.AddChild("Inner").Add<Canvas>();
  inner.order = 1;
  AddSolid(inner.object(), {400, 400}, 0xFF0000);
  AddSolid(root, {600, 600}, 0x0000FF);
  EXPECT_EQ(At(90, 0), (Pixel{255, 0, 0, 255}));
  // The clip reaches 100 from the middle, so the red ends there, though its own image reaches 200.
  EXPECT_EQ(At(110, 0), (Pixel{0, 0, 255, 255}));
  window.Add<WidgetGroup>().alpha = 0.5f;
  EXPECT_NEAR(At(0, 0).r, 128, 2);
}

TEST_F(CanvasTest, ImagesFillFromASideAndCrossFadeInGameTime) {
  AddSolid(root, {600, 600}, 0x000000);
  Image& bar = AddSolid(root, {400, 40}, 0xFFFFFF);
  bar.fillAmount = 0.25f;
  bar.fillFrom = Image::Side::kRight;
  bar.CrossFadeAlpha(0, 1);
  game.clock.timeScale = 0.5f;
  Frames(30);
  EXPECT_EQ(At(90, 0).g, 0);
  // A quarter of 400 from the right covers 100 to 200. 30 frames at half speed are 0.25 s of fade,
  // so 0.75 * 255 = 191 is left.
  EXPECT_NEAR(At(110, 0).g, 191, 3);
}

TEST_F(CanvasTest, RowsOfAListJustOutOfSightAreReadAheadButNotDrawn) {
  struct Device : CountingDevice {
    void ReplaceRows(DeviceTexture, int, Bitmap& rows) override { pixels += rows.pixels.size(); }
    std::size_t pixels = 0;
  } device;
  Object& list = Add<WidgetClip>(root, {}, {200, 200}).object();
  const auto addRow = [&](float y, const char* picture) {
    Image& row = Add<Image>(list, {0, y}, {100, 100});
    row.sprite = FindSprite(picture);
    Widget::Of(row.object()).cullMargin = 0;
  };
  // This row's top is at -200, 100 below the clip's edge; the next row is far beyond.
  addRow(-250, "Run/logo");
  addRow(-2500, "Enemy/rockeye0");
  graphics().SetDevice(&device);
  Frames(40);
  // The device is local and the engine outlives it, so it must be taken out before the test ends.
  graphics().SetDevice(nullptr);
  EXPECT_EQ(device.quads, 0u);
  EXPECT_EQ(device.uploads, 1u) << "only the near row's page";
  EXPECT_GT(device.pixels, 0u);
}

TEST_F(CanvasTest, AForeseenHiddenBranchIsReadWithTheFirstFrameOrLaterAheadButNotDrawn) {
  CountingDevice device;
  const auto addHidden = [&](Object& parent, const char* picture, bool foreseen) -> Object& {
    Image& image = Add<Image>(parent, {}, {100, 100});
    image.sprite = FindSprite(picture);
    image.object().Hide();
    Widget::Of(image.object()).foreseen = foreseen;
    return image.object();
  };
  Object& prize = addHidden(root, "Run/logo", true);
  addHidden(prize, "Items/01", true);
  addHidden(prize, "Ui/coin", false);
  addHidden(root, "Enemy/rockeye0", false);
  graphics().SetDevice(&device);
  Frames();
  // The logo and the item below it; the coin and the enemy are not foreseen.
  EXPECT_EQ(device.uploads, 2u) << "the foreseen pages alone, at once";
  addHidden(root, "Chest/letter", true);
  Frames(40);
  graphics().SetDevice(nullptr);
  EXPECT_EQ(device.uploads, 3u) << "one foreseen later is read ahead";
  EXPECT_EQ(device.quads, 0u);
}

}  // namespace
}  // namespace nivalune
