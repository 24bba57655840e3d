/*
 * Adds an object to the level that holds the drawn lines and, on a child canvas, the words. Both
 * are laid out for one view at one scale, so each view needs a call of its own. The lines are
 * worked out anew at each draw from the colliders then in the physics world and from the survey,
 * while the words are fixed when they are made.
 */
#include "levelshot/marks.h"

#include "engine/graphics/painter.h"
#include "engine/physics/physics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "runner/tags.h"
#include "world/platforms.h"

namespace nivalune {
namespace {

constexpr int kOrderMarks = 100;
constexpr int kStepsPerSecond = 50;
constexpr Color kInk = Color::Hex(0x1c1440);
constexpr Color kPathColors[] = {Color::Hex(0xff1848), Color::Hex(0x1030ff)};
constexpr Color kRangeColor = Color::Hex(0xff00d0);
constexpr Color kZoneColor = Color::Hex(0x00a030);

// Everywhere that a platform gets to.
Rect RangeOf(const RunMovingPlatform& platform) {
  // Indexed by movementType, so the entries must keep the order of that enum up to kBoth. A type
  // beyond it gets no reach, and so just the box at rest.
  const Vec2 reaches[] = {{0, platform.movementBounds},
                          {platform.movementBounds, 0},
                          {platform.movementBounds, platform.movementBounds2}};
  const Vec2 reach =
      platform.movementType <= RunMovingPlatform::kBoth ? reaches[platform.movementType] : Vec2{};
  // Taking off the head start gives the box at rest, from which the reach goes both ways. A box
  // from 4 to 6 with a head start of 1 rests at 3 to 5, and a reach of 3 makes that 0 to 8.
  const Rect rest = platform.object().Need<Collider>().WorldBounds().Moved(-platform.headStart);
  return {rest.min - reach, rest.max + reach};
}

bool IsZone(const Object& object) {
  return object.tag == kTagJumpZone || object.tag == kTagBossZone || object.tag == kTagDeathZone ||
         object.tag == kTagEnemyTurner || object.tag == kTagBirdCatcher;
}

// Everything but the words.
class Lines : public Drawable {
 public:
  Lines(const Survey& survey, float pixel) : survey_(survey), pixel_(pixel) { order = kOrderMarks; }

  void Draw(Painter& painter, const Affine&) override {
    DrawGrid(painter);
    for (const Collider* collider : physics().colliders()) {
      const Object& object = collider->object();
      if (IsZone(object)) DrawBox(painter, collider->WorldBounds(), kZoneColor);
      if (const auto* platform = object.Get<RunMovingPlatform>()) {
        DrawBox(painter, RangeOf(*platform), kRangeColor);
      }
    }
    for (size_t i = 0; i < survey_.paths.size(); ++i) {
      // The colours repeat, so a third path would look like the first.
      DrawPath(painter, survey_.paths[i], kPathColors[i % std::size(kPathColors)]);
    }
    if (survey_.key) {
      const Sprite key = FindSprite("Prop/keyRed");
      painter.DrawSprite(key, Rect::Around(*survey_.key + Vec2{0, 0.45f}, key.WorldSize()));
    }
  }

 private:
  void DrawLine(Painter& painter, Vec2 from, Vec2 to, float pixels, Color color) const {
    // Fills a box, so it suits only level and upright lines, with `from` at the lower or left end.
    // Growing by half the thickness also turns a line without length into a square dot, which
    // DrawPath relies on.
    painter.FillRect(Rect{from, to}.Grown(pixels * pixel_ / 2), {color});
  }

  void DrawGrid(Painter& painter) const {
    const Rect view = painter.View();
    // The remainder is 0 for negative multiples of five too, so the stronger lines keep their
    // spacing across zero.
    const auto ink = [](int line) { return kInk.WithAlpha(line % 5 == 0 ? 0.42f : 0.15f); };
    for (float x = std::ceil(view.min.x); x < view.max.x; ++x) {
      DrawLine(painter, {x, view.min.y}, {x, view.max.y}, 1, ink(static_cast<int>(x)));
    }
    for (float y = std::ceil(view.min.y); y < view.max.y; ++y) {
      DrawLine(painter, {view.min.x, y}, {view.max.x, y}, 1, ink(static_cast<int>(y)));
    }
  }

  void DrawBox(Painter& painter, const Rect& box, Color color) const {
    painter.FillRect(box, {color.WithAlpha(0.12f)});
    const Vec2 topLeft{box.min.x, box.max.y};
    const Vec2 bottomRight{box.max.x, box.min.y};
    // Going from min to max by way of either corner gives the four sides, each running up or to
    // the right as DrawLine needs.
    for (const Vec2 corner : {topLeft, bottomRight}) {
      DrawLine(painter, box.min, corner, 2, color);
      DrawLine(painter, corner, box.max, 2, color);
    }
  }

  // A dot a step, and a larger one each second.
  void DrawPath(Painter& painter, const std::vector<Vec2>& path, Color color) const {
    for (size_t step = 0; step < path.size(); ++step) {
      // Steps 0, 50 and 100 get dots of 8 pixels, and those between get 3.
      DrawLine(painter, path[step], path[step], step % kStepsPerSecond == 0 ? 8 : 3, color);
    }
  }

  // Not owned: the survey must outlive the marks.
  const Survey& survey_;
  // World units to one pixel of the finished picture.
  float pixel_;
};

}  // namespace

Object& AddMarks(Object& level, const Survey& survey, const Rect& view, int pixelsPerUnit) {
  const float pixel = 1.f / pixelsPerUnit;
  Object& marks = level.AddChild("Marks");
  marks.Add<Lines>(survey, pixel);

  Object& words = marks.AddChild("Words");
  // Makes one unit of the canvas one pixel of the picture, hence the division by `pixel` for each
  // label: at 40 pixels per unit, x = 3 becomes 120.
  words.scale = {pixel, pixel};
  words.Add<Canvas>(Canvas::Space::kWorld).order = kOrderMarks + 1;
  const auto write = [&](std::string text, Vec2 at) {
    Text& label = words.AddChild("Label", at / pixel).Add<Text>();
    label.text = std::move(text);
    label.style = {.size = 19, .wrap = false};
    label.outline.color = kInk;
  };
  // On a small scale only every fifth x is numbered, as the numbers stand side by side and need
  // the width. The heights are all numbered.
  const int every = pixelsPerUnit >= 40 ? 1 : 5;
  for (int x = static_cast<int>(view.min.x) + 1; x < view.max.x; ++x) {
    if (x % every == 0) write(std::to_string(x), {static_cast<float>(x), view.min.y + 14 * pixel});
  }
  for (int y = static_cast<int>(view.min.y) + 1; y < view.max.y; ++y) {
    for (const float x : {view.min.x + 16 * pixel, view.max.x - 16 * pixel}) {
      write(std::to_string(y), {x, static_cast<float>(y)});
    }
  }
  // The survey adds a path together with its first position, so a path that exists has a front.
  if (!survey.paths.empty()) write("start", survey.paths.front().front() + Vec2{0, 0.5f});
  if (survey.key) write("key", *survey.key + Vec2{0, 1.3f});
  return marks;
}

}  // namespace nivalune
