/*
 * Builds a level in an otherwise empty scene and photographs it, row by row, into one bitmap.
 * ContentOf gathers the boxes that must be seen and WrapIntoRows cuts them into views of one
 * scale. Each view then gets its own screen size, camera position and marks before the screenshot,
 * which PasteHalved shrinks into place. The survey has to be of the same level, since its paths
 * and key count as content.
 */
#include "levelshot/level_picture.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/platform/failure.h"
#include "engine/ui/canvas.h"
#include "levelshot/marks.h"
#include "levelshot/rows.h"
#include "playtest/playtest.h"
#include "scenes/run/level_loader.h"

namespace nivalune {
namespace {

constexpr int kPictureSize = 2000;
constexpr int kRowGap = 6;
constexpr Color kSky = Color::Hex(0xa4c4e4);

// What the picture must show. Scenery and zones may reach far beyond it.
std::vector<Rect> ContentOf(const LevelMap& map, const Survey& survey) {
  std::vector<Rect> content;
  // A point becomes a box without size, which still stretches the bounds it is joined to.
  const auto add = [&](Vec2 point) { content.push_back({point, point}); };
  for (const MapObject& entry : map.objects) {
    if (entry.type == "ground" || entry.type == "wall" || entry.type == "water") {
      content.push_back(entry.Area());
    } else if (entry.type != "far" && entry.type != "cloud" && entry.type != "backwall" &&
               entry.type != "birdcatcher" && !entry.type.ends_with("zone")) {
      add(entry.Centre());
    }
  }
  for (const std::vector<Vec2>& path : survey.paths) std::ranges::for_each(path, add);
  if (survey.key) add(*survey.key);
  if (content.empty()) throw FatalError("the level is empty");
  return content;
}

// Shows what waits for the runner or for a script, in the level and in its groups.
void ShowAll(const Object& group) {
  for (size_t i = 0; i < group.children().size(); ++i) {
    Object& child = *group.children()[i];
    child.Show();
    // An object without behaviours is taken for a mere group and searched further. One with
    // behaviours is shown, but its children stay as they are.
    if (child.behaviours().empty()) ShowAll(child);
  }
}

// Rows are drawn at twice the size and shrunk, which keeps thin lines and small pictures whole.
void PasteHalved(const Bitmap& row, Bitmap& picture, int top) {
  for (int y = 0; y < row.height / 2; ++y) {
    for (int x = 0; x < row.width / 2; ++x) {
      const auto mean = [&](uint8_t Pixel::*channel) {
        int sum = 0;
        // Reads a block of two by two: for x 3 and y 5 these are columns 6 and 7 of rows 10 and
        // 11. The sum may reach 1020, so it is kept in an int.
        for (int i = 0; i < 4; ++i) sum += row.At(2 * x + i % 2, 2 * y + i / 2).*channel;
        return static_cast<uint8_t>(sum / 4);
      };
      picture.At(x, top + y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), 255};
    }
  }
}

}  // namespace

Bitmap DrawLevel(const Options& options, const PictureRequest& request, const Survey& survey) {
  Playtest playtest(options);
  Engine& game = playtest.game;
  game.stage.AddScene("Empty", [](Object&) {});
  game.stage.LoadScene("Empty");
  playtest.Frame();
  // Done before AddMarks makes a canvas of its own, which has to stay enabled.
  for (Canvas* canvas : Canvas::All()) canvas->SetEnabled(false);

  const LevelMap map = LevelMap::Load(request.level);
  Object& level = BuildLevel(game.stage.scene(), map);
  ShowAll(level);
  // Must follow ShowAll, which would bring it back.
  if (Object* horizon = level.Find("Horizon")) horizon->Hide();
  Camera& camera = game.stage.scene().AddChild("Camera").Add<Camera>();
  camera.clearColor = kSky;
  camera.depth = 100;

  const std::vector<Rect> content = ContentOf(map, survey);
  Rect all = content.front();
  for (const Rect& rect : content) all = all.Joined(rect);
  const Rows rows = WrapIntoRows(content, request.from.value_or(all.min.x),
                                 request.to.value_or(all.max.x), kPictureSize);
  if (rows.views.empty()) throw FatalError("there is nothing to show in that stretch");
  // WrapIntoRows gives views with whole-numbered edges, so the cast cuts nothing off.
  const auto pixels = [&](float units) { return static_cast<int>(units) * rows.pixelsPerUnit; };

  // Starts one gap short, as there is no gap after the last row: rows of 200 and 240 pixels give
  // -6 + 206 + 246 = 446.
  int height = -kRowGap;
  for (const Rect& view : rows.views) height += pixels(view.Height()) + kRowGap;
  // Every view is equally wide, so the first one's width serves for all.
  Bitmap picture(pixels(rows.views.front().Width()), height, {20, 16, 40, 255});
  int top = 0;
  for (const Rect& view : rows.views) {
    game.screen = {2 * pixels(view.Width()), 2 * pixels(view.Height())};
    camera.object().position = view.Centre();
    // Half the height, so that the view exactly fills the screen set above.
    camera.size = view.Height() / 2;
    Object& marks = AddMarks(level, survey, view, rows.pixelsPerUnit);
    PasteHalved(graphics().Screenshot(), picture, top);
    // The marks stay in the level, and would show up in the next row's screenshot.
    marks.Hide();
    top += pixels(view.Height()) + kRowGap;
  }
  return picture;
}

}  // namespace nivalune
