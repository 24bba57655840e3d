/*
 * Builds levels from map text and checks the resulting objects, their colliders and their picture,
 * as well as the faults reported for bad maps. Build and FaultOf both go through LevelMap::Parse
 * and BuildLevel, one returning the level and the other the message of the error. Short sketches
 * serve for ordinary objects, and raw map text for what a sketch cannot express. SetUp loads an
 * empty scene first, because the levels are built into the running stage.
 */
#include "scenes/run/level_loader.h"

#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/physics/physics.h"
#include "engine/platform/failure.h"
#include "runner/tags.h"
#include "support/game_test.h"
#include "support/level_sketch.h"

namespace nivalune {
namespace {

using testing::HasSubstr;

class LevelLoaderTest : public GameTest {
 protected:
  void SetUp() override { LoadTestScene(); }

  Object& Build(std::string_view sketch, int number = 7, Vec2 offset = {}) {
    return BuildLevel(engine().stage.scene(), LevelMap::Parse(number, MapFromSketch(sketch)),
                      offset);
  }

  // A map that loads gives "no fault", which matches none of the expected messages, so a fault
  // that goes unnoticed fails the test.
  static std::string FaultOf(const std::string& file) {
    try {
      BuildLevel(engine().stage.scene(), LevelMap::Parse(7, file));
    } catch (const FatalError& error) {
      return error.what();
    }
    return "no fault";
  }

  std::string TagAt(Vec2 point) {
    // Lets the game run for a moment, so that the query sees what was just built or hidden.
    Game().Wait(0.05);
    const Collider* collider = physics().ColliderAt(point);
    return collider ? collider->object().tag : "";
  }
};

TEST_F(LevelLoaderTest, ABadObjectIsNamedWithItsLevelAndFault) {
  // The sketch's y of -4 with a height of 1 becomes 400 - 100 = 300 in the file, where y runs
  // downwards and marks the top edge.
  EXPECT_EQ(FaultOf(MapFromSketch("ground 0 -5 4 1; wall 1 -4 1 1 speed=2")),
            "Level 7, object 2 (wall at x=100 y=300): unknown property \"speed\"");
  // Two numbers leave width and height at 0, which makes a point, while "0 0 1 0" has a width but
  // no height; the two get different messages. A parent must stand before its child, so "Later" is
  // not found.
  const std::pair<const char*, const char*> cases[] = {
      {"grund 0 0 1 1", "unknown type \"grund\""},
      {"ground 0 0", "must be a rectangle"},
      {"ground 0 0 1 0", "size is empty"},
      {"ground 0 0 1 1 theme=moon", "unknown theme \"moon\""},
      {"ground 0 0 1 1 parent=Later; group 0 0 name=Later", "no earlier object is named \"Later\""},
      {"decor 0 0", "needs the property \"kind\""},
      {"decor 0 0 kind=palm", "\"meadow\" has no \"palm\""},
      {"decor 0 0 kind=tree scale=2x", "\"scale\" must be a number, not \"2x\""},
      {"decor 0 0 kind=tree front=yes", "must be one of false, true, not \"yes\""},
      {"decor 0 0 kind=tree tint=#12", "\"tint\" must be a colour"},
      {"decor 0 0 kind=tree kind=bush", "\"kind\" is given twice"},
  };
  for (const auto& [sketch, fault] : cases) {
    EXPECT_THAT(FaultOf(MapFromSketch(sketch)), HasSubstr(fault));
  }
}

TEST_F(LevelLoaderTest, ABadFileIsRefused) {
  const std::pair<const char*, const char*> cases[] = {
      {"<map><objectgroup></map>", "Level 7: "},
      {"<map><layer/></map>", "only object layers"},
      {R"(<map><properties><property name="them" value="cave"/></properties></map>)",
       "Level 7: unknown property \"them\""},
      {R"(<map><object type="ground" x="1,5" y="0"/></map>)", "x is not a number"},
      {R"(<map><object type="ground" x="0" y="0" rotation="90"/></map>)", "cannot be rotated"},
      {R"(<map><object type="ground" x="0" y="0"><polygon/></object></map>)", "only rectangles"},
  };
  for (const auto& [file, fault] : cases) EXPECT_THAT(FaultOf(file), HasSubstr(fault));
  // Nothing is written at this path, so loading must fail on the missing file itself.
  ReplaceLevelFile(7, dataFolder.Path() / "none.tmx");
  EXPECT_THROW(LevelMap::Load(7), FatalError);
}

TEST_F(LevelLoaderTest, ItemsKeepTheFilesOrderAcrossLayers) {
  dataFolder.Write("draft.tmx", R"(<map>
      <objectgroup><object type="gem" x="900" y="200"/><object type="group" x="0" y="0"/></objectgroup>
      <group offsetx="100"><objectgroup offsety="-50">
        <object class="coin" x="3650" y="250"><point/></object><object type="life" x="0" y="0"/>
      </objectgroup></group></map>)");
  ReplaceLevelFile(12, dataFolder.Path() / "draft.tmx");
  const auto& items = BuildLevel(engine().stage.scene(), 12).Child("Items12").children();
  // Four objects are in the file, but the group is not an item and leaves no gap in the order.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0]->tag, kTagGem);
  // The offsets of both enclosing layers add up: x is (3650 + 100) / 100 = 37.5, and y is -(250 -
  // 50) / 100 = -2.
  EXPECT_EQ(items[1]->position, (Vec2{37.5f, -2}));
  EXPECT_EQ(items[2]->tag, kTagLife);
}

TEST_F(LevelLoaderTest, LevelsStandSideBySideAndGroupsHideTheirOwnTerrain) {
  const char* sketch = "ground 0 -5 9 1; group 3 2 name=Gate; wall 4 -4 1 2 parent=Gate";
  Object& here = Build(sketch, 100);
  Build(sketch, 31, {-100, 0});
  // The wall covers x 4 to 5 and y -4 to -2, so this is its middle: belonging to the group at 3 2
  // does not shift it. The second level's copy is 100 to the left, at -95.5, and must outlast the
  // hiding of the first one's gate.
  EXPECT_EQ(TagAt({4.5f, -3}), kTagWall);
  here.Child("Gate").Hide();
  EXPECT_EQ(TagAt({4.5f, -3}), "");
  EXPECT_EQ(TagAt({4.5f, -4.5f}), kTagPlatform);
  EXPECT_EQ(TagAt({-95.5f, -3}), kTagWall);
}

TEST_F(LevelLoaderTest, EveryThemeCoversItsGroundWithoutCracksAndNothingElse) {
  // The same colour as the camera's clear colour below, so a pixel that equals it was painted by
  // nothing.
  constexpr Pixel kBehind{255, 0, 255, 255};
  // Far out, where rounding is at its worst.
  Camera& camera = engine().stage.scene().AddChild("Camera", {360.013f, 0}).Add<Camera>();
  camera.clearColor = Color::Hex(0xff00ff);
  camera.size = 3;
  for (const std::string theme :
       {"meadow", "riverside", "coast", "rockeye", "walker", "spikey", "jungle", "mountain", "sky",
        "castle", "prison", "cave", "storm", "darkwater", "springs", "forest", "dusk", "pyramid",
        "infinity"}) {
    // Together the blocks form an L: a slab from y -2 to -1 and a column from x -1.5 to -0.25,
    // overlapping by 0.25 in height.
    Object& level =
        Build("ground -1.5 -2 3 1 theme=" + theme + "; ground -1.5 -1.25 1.25 3.25 theme=" + theme,
              7, {360, 0});
    const Bitmap picture = graphics().Screenshot();
    const auto shareBare = [&](Rect area) {
      const Rect pixels = camera.ViewMatrix().Bounds(area.Moved({360, 0}));
      int bare = 0, all = 0;
      for (int y = pixels.min.y; y < pixels.max.y; ++y) {
        for (int x = pixels.min.x; x < pixels.max.x; ++x, ++all) {
          // The bitmap's rows run the opposite way to the view's y, so the row is flipped.
          bare += picture.At(x, picture.height - 1 - y) == kBehind;
        }
      }
      return static_cast<float>(bare) / all;
    };
    // The first two areas lie 0.07 inside the outer edges and must be fully painted. The third is
    // the open corner of the L, 0.15 right of the column and 0.4 above the slab, and must be fully
    // bare.
    EXPECT_EQ(shareBare({{-1.43f, -1.93f}, {1.43f, -1.07f}}), 0) << theme;
    EXPECT_EQ(shareBare({{-1.43f, -1.93f}, {-0.32f, 1.93f}}), 0) << theme;
    EXPECT_EQ(shareBare({{-0.1f, -0.6f}, {1.6f, 2}}), 1) << theme;
    // Takes this theme out of the picture, or it would fill cracks in the next one.
    level.Hide();
  }
  EXPECT_THAT(graphics().sprites().missing(), testing::IsEmpty());
}

}  // namespace
}  // namespace nivalune
