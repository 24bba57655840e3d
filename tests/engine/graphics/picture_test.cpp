/*
 * Checks rendering by the colour of single pixels. A test sets up sprites, cameras or particles,
 * and At takes a screenshot and reads the pixel that shows a world point, so a change made between
 * two calls is seen by the second.
 */
#include <gmock/gmock.h>

#include "engine/graphics/painter.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/scrolling_texture.h"
#include "engine/graphics/stage_fixture.h"

namespace nivalune {

// The unary plus turns the channels into ints, so that a failed check prints numbers and not
// characters.
void PrintTo(const Pixel& p, std::ostream* out) { *out << +p.r << ',' << +p.g << ',' << +p.b; }

namespace {

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
constexpr Pixel kDark{0, 0, 0, 255}, kLight{255, 255, 255, 255};

MATCHER_P3(Near, r, g, b, "") {
  return std::abs(arg.r - r) <= 2 && std::abs(arg.g - g) <= 2 && std::abs(arg.b - b) <= 2;
}

struct Sketch : Drawable {
  std::function<void(Painter&)> draw;
  void Draw(Painter& painter, const Affine&) override { draw(painter); }
};

class PictureTest : public StageFixture {
 protected:
  // The pixel that shows this point while the camera is at the origin.
  static Pixel At(Vec2 world) {
    // Ten pixels a unit with rows counted downwards: (-0.5, 0.5) is pixel (45, 45).
    return graphics().Screenshot().At(50 + world.x * 10, 50 - world.y * 10);
  }
  // Red at the top left, green at the top right, blue below; two units square.
  static Sprite Quarters() {
    Bitmap bitmap(256, 256, kBlue);
    for (int y = 0; y < 128; ++y) {
      for (int x = 0; x < 256; ++x) bitmap.At(x, y) = x < 128 ? kRed : kGreen;
    }
    return graphics().sprites().Add("quarters", bitmap);
  }
};

TEST_F(PictureTest, SpritesStandUprightAndMirrorTintFlattenAndAdd) {
  SpriteRenderer& sprite = Place(Quarters());
  const Vec2 topLeft{-0.5, 0.5};
  EXPECT_EQ(At(topLeft), kRed);
  EXPECT_EQ(At({0.5, -0.5}), kBlue);
  EXPECT_EQ(At({1.5, 0}), kDark);
  sprite.flipX = true;
  EXPECT_EQ(At(topLeft), kGreen);
  // The turn is about the upright axis: it mirrors the flipped sprite back to red. A half turn
  // within the picture's plane would bring blue here.
  sprite.object().turn = 180;
  EXPECT_EQ(At(topLeft), kRed);

  camera_.clearColor = Color{0, 0, 1};
  sprite.color.a = 0.5;
  EXPECT_THAT(At(topLeft), Near(128, 0, 127));
  // Half red over blue leaves half of each; adding, as below, keeps the blue whole.
  sprite.additive = true;
  EXPECT_THAT(At(topLeft), Near(128, 0, 255));
  sprite.additive = false;
  sprite.color = kWhite;
  sprite.flat = true;
  EXPECT_EQ(At(topLeft), kLight);
}

TEST_F(PictureTest, CamerasThenOrderThenDepthThenCreationDecideWhatIsOnTop) {
  SpriteRenderer& red = Place(Square("red", kRed));
  SpriteRenderer& green = Place(Square("green", kGreen));
  EXPECT_EQ(At({}), kGreen);
  red.object().z = -1;
  EXPECT_EQ(At({}), kRed);
  green.order = 1;
  EXPECT_EQ(At({}), kGreen);

  Camera& second = scene_.AddChild("Second").Add<Camera>();
  red.object().layer = 3;
  second.layerMask = 1 << 3;
  second.depth = 1;
  EXPECT_EQ(At({}), kRed);
  second.depth = -1;
  EXPECT_EQ(At({}), kGreen);
}

TEST_F(PictureTest, BatchingKeepsWhatLiesBetweenTwoPicturesOfOneTexture) {
  const Sprite red = Square("red", kRed);
  Place(red, {-3, 0});
  Place(Square("green", kGreen));
  // This one overlaps the green square, so it must not join the first red one in a call made
  // before green.
  Place(red);
  EXPECT_EQ(At({}), kRed);
}

TEST_F(PictureTest, EdgesTakeNoDarknessFromClearPixels) {
  Bitmap dot(4, 4);
  dot.At(1, 1) = kLight;
  camera_.clearColor = kWhite;
  // Four texels stretch over 80 pixels, so the blend from white to clear is wide, and any black in
  // it would show as grey on the white ground.
  Place(graphics().sprites().Add("dot", dot)).size = Vec2{8, 8};
  EXPECT_THAT(graphics().Screenshot().pixels, testing::Each(Near(255, 255, 255)));
}

TEST_F(PictureTest, ABorderKeepsItsWidthWhenTheMiddleStretches) {
  Bitmap frame(384, 384, kRed);
  for (int y = 128; y < 256; ++y) std::fill_n(&frame.At(128, y), 128, kGreen);
  // The border stays one unit wide, so on a picture of 9 x 6 green spans -3.5 to 3.5 by -2 to 2.
  // Stretched evenly, it would reach only 1.5 and 1, and (-3.2, 1.7) would be red.
  Place(graphics().sprites().Add("frame", frame, {128, 128, 128, 128})).size = Vec2{9, 6};
  EXPECT_EQ(At({-3.8, 0}), kRed);
  EXPECT_EQ(At({-3.2, 1.7}), kGreen);
  EXPECT_EQ(At({0, 2.3}), kRed);
}

TEST_F(PictureTest, AScrollingTextureWrapsWithinItsArea) {
  auto& strip = scene_.AddChild("Strip").Add<ScrollingTexture>(Quarters(), Vec2{8, 2});
  EXPECT_EQ(At({2.5, 0.5}), kRed);
  // The strip starts at x = -4 and repeats every 2 units. At 2.8 the texture is read at 6.8 - 7.25
  // = -0.45, which wraps to 1.55, in the green half.
  strip.offset.x = 7.25;
  EXPECT_EQ(At({2.8, 0.5}), kGreen);
  EXPECT_EQ(At({3.8, 0.5}), kRed);
  EXPECT_EQ(At({-4.2, 0.5}), kDark);
}

TEST_F(PictureTest, AnOverlayIsClippedAndShowsLaterWritesToItsTexture) {
  Place(Square("blue", kBlue), {-3, -3}, 99);
  Texture texture(Bitmap(2, 2, kRed));
  Sketch& overlay = scene_.AddChild("Overlay").Add<Sketch>();
  overlay.space = DrawSpace::kOverlay;
  overlay.draw = [&](Painter& painter) {
    const Quad all{{{0, 0}, {100, 100}}};
    // Overlay units are pixels counted from the bottom left: (-3, -3) is 20 up, inside the clip,
    // and (-3, -1.5) is 35 up, outside.
    painter.PushClip({{0, 0}, {40, 30}});
    painter.DrawQuads(&texture, {&all, 1});
    painter.PopClip();
  };
  EXPECT_EQ(At({-3, -3}), kRed);
  EXPECT_EQ(At({-3, -1.5}), kDark);
  texture.Write(0, 1, Bitmap(2, 1, kGreen));
  EXPECT_EQ(At({-3, -3}), kGreen);
}

TEST_F(PictureTest, AGlidingCameraHoldsABodyStillBetweenPhysicsSteps) {
  Object& body = Place(Square("red", kRed)).object();
  body.drawOffset = {2, 0};
  EXPECT_EQ(At({2, 0}), kRed);
  camera_.GlideWith(body, false);
  EXPECT_EQ(At({}), kRed);
  EXPECT_EQ(camera_.WorldToScreen({}), (Vec2{50, 50}));
  // The glide lasts for one frame unless asked for again.
  Run(0.02);
  EXPECT_EQ(At({2, 0}), kRed);
}

TEST_F(PictureTest, ParticlesThatWereNeverDrawnAreWhereTheyShouldBe) {
  const ParticleStyle style{.sprites = {Square("red", kRed)},
                            .burst = 1,
                            .life = 2,
                            .direction = 0,
                            .speed = 3,
                            .gravity = {0, -4}};
  Object& source = scene_.AddChild("Source");
  source.Add<ParticleEmitter>(style);
  Run(1);
  source.position.x = 50;
  // After one second x = 3 * 1 and y = -4 * 1 / 2 = -2, and moving the source does not carry the
  // particle along.
  EXPECT_EQ(At({3, -2}), kRed);
}

}  // namespace
}  // namespace nivalune
