/*
 * Runs the renderer and the texture cache against a device that counts textures, draw calls and
 * quads. Tests on the stage place objects, step the engine with Run and read what the device or a
 * watcher noted. Cache tests play the frame loop by hand: Want asks for a texture at some density
 * and returns its handle, then Load does the reading. A higher density means a picture shown
 * smaller, for which a smaller copy will do.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/stage_fixture.h"
#include "engine/graphics/texture_cache.h"
#include "engine/graphics/texture_file.h"
#include "support/temp_folder.h"

namespace nivalune {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

struct Watcher : Behaviour {
  std::string heard;
  void OnCameIntoView() override { heard += '+'; }
  void OnLeftEveryView() override { heard += '-'; }
};

class GraphicsTest : public StageFixture {
 protected:
  // Detaches the device while it and the engine both exist: device_ is destroyed right after this
  // body, but game_ belongs to the base class and goes later.
  ~GraphicsTest() override { graphics().SetDevice(nullptr); }
  CountingDevice device_;
};

TEST_F(GraphicsTest, ViewReportsNeedNoDeviceAndCountEveryCameraThatSeesTheLayer) {
  // The view ends at x = 5 and the square reaches half a unit either way. At 5.6 its left edge is
  // at 5.1, out of sight; at 5.4 it is at 4.9, in sight.
  Object& object = Place(Square("a"), {5.6, 0}).object();
  const Watcher& watcher = object.Add<Watcher>();
  Camera& far = scene_.AddChild("Far", {100, 0}).Add<Camera>();
  const auto after = [&](float x) {
    object.position.x = x;
    Run(0.04);
    return watcher.heard;
  };
  EXPECT_EQ(after(5.6), "");
  EXPECT_EQ(after(5.4), "+");
  EXPECT_EQ(after(100), "+");
  // Until now this camera kept the square in view at x = 100. The mask 2 selects layer 1 alone,
  // where the square is not, so now it has left every view.
  far.layerMask = 2;
  EXPECT_EQ(after(100), "+-");
  EXPECT_EQ(after(0), "+-+");
  // Hiding adds no report of leaving, yet showing the square again is reported as a new arrival.
  object.Hide();
  EXPECT_EQ(after(0), "+-+");
  object.Show();
  EXPECT_EQ(after(0), "+-++");
}

TEST_F(GraphicsTest, PicturesThatDoNotTouchShareCallsAndThoseOutOfSightAreNotLoaded) {
  const Sprite a = Square("a"), b = Square("b");
  // Ten squares, made in the order a, b, a, b. The places are two units apart and a square is one
  // wide, so the a's can share one call and the b's a second, drawn over them, without changing
  // the picture.
  for (float x = -4; x <= 4; x += 2) {
    Place(a, {x, 0});
    Place(b, {x, 0});
  }
  Place(Square("c"), {20, 0});
  graphics().SetDevice(&device_);
  Run(0.02);
  EXPECT_EQ(device_.quads, 10);
  EXPECT_EQ(device_.drawCalls, 2);
  EXPECT_EQ(device_.uploads, 2);
}

TEST_F(GraphicsTest, AnEmitterKeepsItsRateAndCapAndRunsOutWhenStopped) {
  // Thirty a second that live two seconds settle at 30 * 2 = 60.
  const ParticleStyle style{.sprites = {Square("a")}, .rate = 30, .life = 2};
  auto& emitter = scene_.AddChild("Source").Add<ParticleEmitter>(style);
  graphics().SetDevice(&device_);
  Run(5);
  EXPECT_NEAR(emitter.count(), 60, 2);
  emitter.style.maxParticles = 40;
  // One full lifetime, so the particles born under the old cap are gone before the count.
  Run(2);
  EXPECT_EQ(emitter.count(), 40);
  emitter.Stop();
  Run(2.1);
  EXPECT_EQ(emitter.count(), 0);
}

TEST(TextureCacheTest, OnlyWhatLiesUnusedOverTheBudgetIsDropped) {
  CountingDevice device;
  // At four bytes a pixel each takes 10 * 10 * 4 = 400 bytes, so the budget of 800 holds two.
  const Texture a(Bitmap(10, 10)), b(Bitmap(10, 10)), c(Bitmap(10, 10));
  TextureCache cache(device, 800);
  const auto draw = [&](std::initializer_list<const Texture*> textures) {
    for (int i = 0; i < 2 * TextureCache::kFramesKeptOverBudget; ++i) {
      for (const Texture* texture : textures) cache.Want(*texture, false, 1);
      cache.Load();
    }
    return device.liveTextures;
  };
  EXPECT_EQ(draw({&a, &b, &c}), 3);
  // Dropping one of the two unused textures brings the total down to 800, so the other is kept.
  EXPECT_EQ(draw({&a}), 2);
  EXPECT_EQ(device.uploads, 3);
}

TEST(TextureCacheTest, OnlyACutDropsAtOnceWhatHasJustLeftTheScreen) {
  CountingDevice device;
  const Texture day(Bitmap(1280, 1280)), night(Bitmap(1280, 1280)), spark(Bitmap(10, 10));
  TextureCache cache(device, 800);
  const auto draw = [&](const Texture& texture) {
    cache.Want(texture, false, 1);
    cache.Load();
    return device.liveTextures;
  };
  draw(day);
  // Day was in use a frame ago, but a newcomer of its own size replaces it at once. The small
  // spark does not do that to night, though night alone is far over the budget.
  EXPECT_EQ(draw(night), 1);
  EXPECT_EQ(draw(spark), 2);
}

TEST_F(GraphicsTest, AFileIsHeldAsSmallAsTheScreenAllows) {
  // The path is the logo's but the size is given as 9 by 3, which comes out in Load. The
  // comparisons before it need no pixels: Want returns a reference, and equal addresses mean the
  // same copy.
  const Texture page(FindSprite("Run/logo")->texture->path(), 9, 3, 2, true);
  TextureCache cache(device_);
  const DeviceTexture* half = &cache.Want(page, false, 2);
  EXPECT_EQ(&cache.Want(page, false, 1.7), half) << "a pulse reads nothing more";
  EXPECT_NE(&cache.Want(page, false, 1.5), half) << "too blurred";
  EXPECT_NE(&cache.Want(page, false, 8), half) << "too jagged";
  EXPECT_THROW(cache.Load(), std::runtime_error) << "the file is not of that size";
}

TEST_F(GraphicsTest, APageBetweenItsLevelsIsReadAheadShrunkUnlessItHasOutgrownACopy) {
  struct Device : CountingDevice {
    DeviceTexture CreateTexture(int width, int height) override {
      sizes.push_back({width, height});
      return CountingDevice::CreateTexture(width, height);
    }
    std::vector<std::pair<int, int>> sizes;
  } device;
  const Texture& logo = *FindSprite("Run/logo")->texture;
  const auto page = [&] {
    return std::make_unique<Texture>(logo.path(), logo.width(), logo.height(), 2, true);
  };
  const auto shrunk = page(), growing = page(), needed = page();
  constexpr auto kSoon = TextureCache::Need::kSoon;
  TextureCache cache(device);
  // Density 1.6 lies between the whole page and its half, so the copy is smaller by the square
  // root of two: 1288 / 1.414 = 911 wide and 288 / 1.414 = 204 high.
  const DeviceTexture* held = &cache.Want(*shrunk, false, 1.6, kSoon);
  EXPECT_EQ(&cache.Want(*shrunk, false, 1.5), held);
  cache.Want(*shrunk, false, 4, kSoon);  // A small level is not worth shrinking.
  cache.Want(*growing, false, 3.6, kSoon);
  cache.Want(*growing, false, 1.6, kSoon);  // It has outgrown its first copy.
  cache.Want(*needed, false, 1.6);
  for (int frame = 0; frame < 10; ++frame) cache.Load();
  EXPECT_THAT(device.sizes,
              UnorderedElementsAre(std::pair{911, 204}, std::pair{322, 72}, std::pair{1288, 288},
                                   std::pair{322, 72}, std::pair{1288, 288}));
}

TEST_F(GraphicsTest, AGrowingPictureShowsItsCopyWhileTheLargerIsReadAheadInQuietFrames) {
  struct Device : CountingDevice {
    // Holds back the memory for what is read ahead; copies needed at once are created even while
    // this is false.
    bool ReadyToCreate(int, int) override { return ready; }
    DeviceTexture CreateTexture(int width, int height) override {
      sizes.push_back({width, height});
      return CountingDevice::CreateTexture(width, height);
    }
    bool ready = false;
    std::vector<std::pair<int, int>> sizes;
  } device;
  const Texture& logo = *FindSprite("Run/logo")->texture;
  const Texture page(logo.path(), logo.width(), logo.height(), 2, true);
  const Texture other(logo.path(), logo.width(), logo.height(), 2, true);
  TextureCache cache(device);
  const auto shown = [&](float density) {
    // The handle is copied before Load runs, so what this frame loads shows from the next call on.
    const DeviceTexture handle = cache.Want(page, false, density);
    cache.Load();
    return handle;
  };

  cache.Want(page, false, 3.6);
  cache.Load();
  const DeviceTexture small = shown(3.6);
  ASSERT_NE(small, 0u);
  cache.Want(other, false, 3.6);  // Read at once, so nothing is read ahead beside it.
  EXPECT_EQ(shown(2), small) << "the small copy stands in";
  EXPECT_EQ(shown(2), small) << "until memory for the larger is ready";
  EXPECT_EQ(device.sizes.size(), 2u);
  // From here one Load creates the larger texture and the next fills it, so the third call is the
  // first to return it.
  device.ready = true;
  EXPECT_EQ(shown(2), small) << "made in one frame";
  EXPECT_EQ(shown(2), small) << "read in the next";
  const DeviceTexture large = shown(2);
  EXPECT_NE(large, small);
  EXPECT_NE(large, 0u);
  EXPECT_THAT(device.sizes,
              ElementsAre(std::pair{322, 72}, std::pair{322, 72}, std::pair{644, 144}));
  EXPECT_NE(shown(0.8), large) << "far too blurred to stand in: read at once";
  EXPECT_EQ(device.sizes.back(), (std::pair{1288, 288}));
}

TEST_F(GraphicsTest, AShrinkingPictureShowsItsLargerCopyWhileTheSmallerIsReadAhead) {
  const Texture& logo = *FindSprite("Run/logo")->texture;
  const Texture page(logo.path(), logo.width(), logo.height(), 2, true);
  TextureCache cache(device_);
  const auto shown = [&](float density) {
    const DeviceTexture handle = cache.Want(page, false, density);
    cache.Load();
    return handle;
  };
  shown(0.8);
  const DeviceTexture whole = shown(0.8);
  ASSERT_NE(whole, 0u);
  EXPECT_EQ(shown(3.6), whole) << "as a picture pops in, nothing is read at once";
  EXPECT_EQ(device_.uploads, 2u) << "the smaller copy is made in this frame";
  EXPECT_EQ(shown(3.6), whole) << "and read ahead in the next";
  EXPECT_NE(shown(3.6), whole);
}

TEST_F(GraphicsTest, ALargeNewPageIsShownFromItsNextLevelWhileTheSharpOneIsReadAhead) {
  struct Device : CountingDevice {
    DeviceTexture CreateTexture(int width, int height) override {
      widths.push_back(width);
      return CountingDevice::CreateTexture(width, height);
    }
    std::vector<int> widths;
  } device;
  const Texture& page = *FindSprite("Tale/ichikaRun0")->texture;
  ASSERT_EQ(page.width(), 1920);
  TextureCache cache(device);
  const auto shown = [&] {
    // A reference, read after Load: the value returned is the handle as this frame's loading has
    // left it.
    const DeviceTexture& handle = cache.Want(page, false, 1.25f);
    cache.Load();
    return handle;
  };
  const DeviceTexture first = shown();
  // Density 1.25 calls for the full width of 1920; the next level is two thirds of that, 1280.
  EXPECT_THAT(device.widths, ElementsAre(1280)) << "its next level alone is read at once";
  int frames = 1;
  while (shown() == first && frames < 100) ++frames;
  EXPECT_THAT(device.widths, ElementsAre(1280, 1920));
  EXPECT_GT(frames, 10) << "read a little at a time";
  EXPECT_LT(frames, 100);

  TextureCache still(device);
  still.standIns = false;
  still.Want(page, false, 1.25f);
  still.Load();
  EXPECT_EQ(device.widths.back(), 1920) << "a still has no later frames to sharpen it";

  TextureCache shared(device);
  device.widths.clear();
  const DeviceTexture& one = shared.Want(page, false, 1.25f);
  const DeviceTexture& other = shared.Want(page, false, 1.25f);
  shared.Load();
  EXPECT_EQ(one, other) << "two pictures on a new page show the same level";
  EXPECT_THAT(device.widths, ElementsAre(1280)) << "the second reads nothing more at once";
}

TEST(TextureCacheTest, OnlyTheRowsOfAPageInMemoryThatChangedAreSentAgain) {
  struct Device : CountingDevice {
    void ReplaceRows(DeviceTexture, int firstRow, Bitmap& rows) override {
      sent.push_back({firstRow, rows.height});
    }
    std::vector<std::pair<int, int>> sent;
  } device;
  Texture page(Coverage(8, 300));
  TextureCache cache(device);
  cache.Want(page, false, 1);
  cache.Load();
  device.sent.clear();
  page.Write(0, 10, Coverage(2, 3));
  // Rows 10 to 12 and 250 to 251 go as two pieces; a single piece spanning both would hold 242
  // rows.
  page.Write(4, 250, Coverage(2, 2));
  cache.Want(page, false, 1);
  cache.Load();
  EXPECT_THAT(device.sent, ElementsAre(std::pair{10, 3}, std::pair{250, 2}));
}

TEST_F(GraphicsTest, EachTexelOfAShrunkPageIsTheMeanOfWhatItCovers) {
  const Texture& page = *FindSprite("Run/logo")->texture;
  const auto read = [&](int width, int height) {
    TextureFile file(page, 0, width, height);
    Bitmap picture(width, height), band;
    while (!file.done()) {
      // Has to be taken before ReadBand, which moves on to the row after the band.
      const int top = file.nextRow();
      file.ReadBand(band);
      EXPECT_EQ(band.width, width);
      std::ranges::copy(band.pixels, &picture.At(0, top));
    }
    return picture;
  };
  ASSERT_EQ(page.width() % 2 + page.height() % 2, 0);
  const Bitmap whole = read(page.width(), page.height());
  const Bitmap half = read(page.width() / 2, page.height() / 2);
  int worst = 0;
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      const auto channels = [](const Pixel& p) { return std::array<int, 4>{p.r, p.g, p.b, p.a}; };
      for (int c = 0; c < 4; ++c) {
        int sum = 0;
        for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
          sum += channels(whole.At(2 * x + dx, 2 * y + dy))[c];
        }
        // Both sides are four times the mean, which avoids a second rounding. Texels 10, 10, 11
        // and 11 add up to 42; a stored mean of 10 or 11 gives 40 or 44, off by 2.
        worst = std::max(worst, std::abs(channels(half.At(x, y))[c] * 4 - sum));
      }
    }
  }
  EXPECT_LE(worst, 2) << "a quarter of a step each way for rounding";
}

TEST_F(GraphicsTest, WhatIsNearlyInSightIsReadAheadALittleAtATimeAndWhatIsFarIsNot) {
  struct Device : CountingDevice {
    void ReplaceRows(DeviceTexture, int, Bitmap& rows) override { pixels += rows.pixels.size(); }
    std::size_t pixels = 0;
  } device;
  game_.screen = {720, 1280};
  // At x = 7 the tree's left edge is at 5.8, while the view ends at 2.8: near, but not in sight.
  const Sprite tree = FindSprite("Scenery/meadow/tree.sway"), walker = FindSprite("Enemy/walker0");
  // The view is 5.6 units wide; the tree is 2.4.
  Object& near = Place(tree, {7, 0}).object();
  const auto addActor = [&](Vec2 at, Sprite walking) -> Object& {
    Object& actor = Place({}, at).object();
    actor.Add<Animator>()
        .AddClip("wait", {.frames = {Square("a")}})
        .AddClip("walk", {.frames = {walking}});
    return actor;
  };
  Object& actor = addActor({}, walker);
  Object& far = addActor({300, 0}, FindSprite("Enemy/rockeye0"));
  Object& farCloud = Place(FindSprite("Scenery/cloud/day"), {0, 300}).object();
  graphics().SetDevice(&device);
  for (int frame = 0; frame < 100; ++frame) {
    Run(0.02);
    // The exchange also resets the count, so the limit holds for one frame and not for the sum.
    EXPECT_LT(std::exchange(device.pixels, 0), 500'000);
  }
  near.position = {};
  actor.Need<Animator>().Play("walk");
  device.quads = 0;
  Run(0.02);
  // The tree and the walker are drawn in their first frame without sending a pixel, since both
  // were read ahead.
  EXPECT_EQ(device.quads, 2);
  EXPECT_EQ(device.pixels, 0);

  // Neither a picture nor an animator's frames.
  for (Object* comes : {&far, &farCloud}) {
    comes->position = {};
    if (Animator* animator = comes->Get<Animator>()) animator->Play("walk");
    Run(0.02);
    EXPECT_GT(std::exchange(device.pixels, 0), 0) << (comes == &far ? "frames" : "picture");
  }

  // One that reads ahead only what it has played: its first walk is read when it comes.
  Object& newcomer = addActor({}, FindSprite("Enemy/spikey0"));
  Animator& steps = newcomer.Need<Animator>();
  steps.foreseesUnplayed = false;
  for (int frame = 0; frame < 100; ++frame) Run(0.02);
  device.pixels = 0;
  steps.Play("walk");
  Run(0.02);
  EXPECT_GT(device.pixels, 0u);
  // The local device is destroyed before the fixture's destructor runs, so it has to be detached
  // here.
  graphics().SetDevice(nullptr);
}

TEST(SpriteLibraryTest, ReadsOnlyTheIndexListsNaturallyAndReportsFaults) {
  // The index lists coin10 before coin2, so the order found below is the library's own. No picture
  // is written to the folder, so reading the index must not need one.
  std::string index = "# header\n";
  for (const char* name : {"A/coin10", "A/coin2", "A/coins", "A/deep/x", "AB/y"}) {
    index += std::string(name) +
             "\tnone.png\t100\t200\t10\t0\t40\t50\t20\t25\t0.5\t0\t0\t0\t0\t0\t0\t2\n";
  }
  TempFolder folder;
  folder.Write("index.tsv", index);
  SpriteLibrary library;
  library.ReadIndex(folder.Path());
  const Sprite two = library.Find("A/coin2"), ten = library.Find("A/coin10");
  // The row describes a page of 100 x 200 with a cell of 40 x 50 at (10, 0) from the top left.
  // Across, that is 10 / 100 to 50 / 100; upwards from the bottom it is 1 - 50 / 200 = 0.75 to 1.
  EXPECT_EQ(two->uv, (Rect{{0.1, 0.75}, {0.5, 1}}));
  // Frames wants a number right after the name, which leaves out coins, and sorts by its value: 2
  // before 10.
  EXPECT_THAT(library.Frames("A/coin"), ElementsAre(two, ten));
  EXPECT_THAT(library.InFolder("A"), ElementsAre(two, ten, library.Find("A/coins")));
  EXPECT_FALSE(library.Find("A/gem"));
  EXPECT_THAT(library.missing(), ElementsAre("A/gem"));
  folder.Write("index.tsv", "A/cut\tnone.png\t100\n");
  EXPECT_THROW(library.ReadIndex(folder.Path()), std::runtime_error);
}

}  // namespace
}  // namespace nivalune
