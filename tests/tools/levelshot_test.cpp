/*
 * Checks how levelshot wraps a long level into rows that fit a picture, and that a replay which
 * fails still leaves its path and the key to be drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "levelshot/level_picture.h"
#include "levelshot/rows.h"
#include "support/temp_folder.h"

namespace nivalune {
namespace {

TEST(Levelshot, RowsCoverALongClimbAndFitThePicture) {
  std::vector<Rect> stairs;
  // Seventy-seven steps between x -8 and 300 climb half a unit each, so a row that followed only x
  // would lose the later ones.
  for (float x = -8; x < 300; x += 4) stairs.push_back(Rect::Around({x + 2, x / 8}, {4, 1}));
  const Rows rows = WrapIntoRows(stairs, -8, 300, 2000);
  float height = 0;
  for (const Rect& view : rows.views) height += view.Height();
  EXPECT_GE(rows.pixelsPerUnit, 20);
  EXPECT_LE(std::max(height, rows.views[0].Width()) * rows.pixelsPerUnit, 2000);
  for (const Rect& stair : stairs) {
    EXPECT_TRUE(
        std::ranges::any_of(rows.views, [&](Rect v) { return v.Contains(stair.Centre()); }));
  }
}

TEST(Levelshot, AFailingReplayIsDrawnAsFarAsItGot) {
  const TempFolder data;
  const Options options{.dataDir = data.Path()};
  const Survey survey = SurveyLevel(options, 2, "set selectedGirlID 2\nload Run\nuntil Never 6");
  EXPECT_NE(survey.failure, "");
  EXPECT_NEAR(survey.key.value().x, 37.5, 0.01);
  ASSERT_EQ(survey.paths.size(), 1u);
  EXPECT_EQ(survey.paths[0].front(), (Vec2{-4.41f, 6}));
  EXPECT_GT(survey.paths[0].back().x, -4);

  // Counts pixels of the path's colour in a view eight units wide: plenty near the start, none
  // from 20 to 28, where the run did not get.
  const auto pathPixels = [&](float from) {
    return std::ranges::count(DrawLevel(options, {2, from, from + 8}, survey).pixels,
                              Pixel{0xff, 0x18, 0x48, 0xff});
  };
  EXPECT_GT(pathPixels(-6), 200);
  EXPECT_EQ(pathPixels(20), 0);
}

}  // namespace
}  // namespace nivalune
