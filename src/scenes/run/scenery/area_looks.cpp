/*
 * Draws water, waterfalls and back walls by repeating small pictures over a rectangle. The motion
 * isn't stored anywhere: each Draw derives it from the engine's clock through Slide.
 */
#include "scenes/run/scenery/area_looks.h"

#include <algorithm>

#include "engine/engine.h"
#include "scenes/run/draw_order.h"
#include "scenes/run/scenery/ground_dressing.h"
#include "scenes/run/scenery/tiling.h"

namespace nivalune {
namespace {

// How far a pattern of that length has slid by now.
float Slide(double speed, float length) {
  // The remainder is taken in double, before narrowing, so the motion stays smooth as the clock
  // grows. At speed 0.35 and length 2, second 10 gives 3.5 and so 1.5; the jump back at each full
  // length can't be seen in a repeating pattern.
  return static_cast<float>(std::fmod(engine().clock.time() * speed, length));
}

}  // namespace

WaterLook::WaterLook(const Rect& area, Color color) : AreaLook(area, kOrderWater), color_(color) {}

void WaterLook::Draw(Painter& painter, const Affine&) {
  // The pictures begin this far above the water line, to hold the crests.
  constexpr float kCrest = 12 / kPixelsPerUnit;
  const Vec2 size = body_.WorldSize();
  const float top = area_.max.y + kCrest;
  const Rect upper{{area_.min.x, std::max(area_.min.y, top - size.y)}, {area_.max.x, top}};
  const auto draw = [&](Sprite sprite, double speed, Color color) {
    const Rect tile = Rect{{}, size}.Moved({Slide(speed, size.x), top - size.y});
    DrawRepeated(painter, sprite, WholeOf(sprite), upper, tile, color);
  };
  // The faint surface behind slides left, against the body; the one in front moves at the body's
  // speed, so its crests stay with the water below them.
  draw(surface_, -0.22, kWhite.WithAlpha(0.4f));
  draw(body_, 0.35, color_);
  // The body's lowest row carries on to the bed.
  DrawCut(painter, body_, {{1, 1}, {2, 2}}, {area_.min, {area_.max.x, upper.min.y}}, color_);
  draw(surface_, 0.35, kWhite.WithAlpha(0.85f));
}

WaterfallLook::WaterfallLook(const Rect& area) : AreaLook(area, kOrderWaterfall) {}

void WaterfallLook::Draw(Painter& painter, const Affine&) {
  const Vec2 size = fall_.WorldSize();
  // Negated, so that the pattern moves down.
  const Rect tile = Rect{{}, size}.Moved({area_.min.x, -Slide(2.6, size.y)});
  DrawRepeated(painter, fall_, WholeOf(fall_), area_, tile);
  for (const float x : {area_.min.x, area_.max.x}) {
    painter.FillRect({{x - 0.02f, area_.min.y}, {x + 0.02f, area_.max.y}}, {Color::Hex(0xe4f8ff)});
  }
  DrawFoam(painter, area_.max.y, 0.6f);
  DrawFoam(painter, area_.min.y + 0.08f, 1);
}

void WaterfallLook::DrawFoam(Painter& painter, float y, float size) const {
  // Rounding up keeps the puffs at most 0.36 times the size apart, with one on each side: a width
  // of 1 at size 1 gives 3 gaps and 4 puffs.
  const int gaps = static_cast<int>(std::ceil(area_.Width() / (0.36f * size)));
  for (int i = 0; i <= gaps; ++i) {
    // Slide wraps at a full turn, where the sine repeats. The 2.4 for each puff keeps neighbours
    // from swelling together.
    const float swell = 1 + 0.16f * std::sin(Slide(7, 2 * kPi) + i * 2.4f);
    const Vec2 at{area_.min.x + area_.Width() * i / gaps, y};
    painter.DrawSprite(foam_, Rect::Around(at, foam_.WorldSize() * size * swell));
  }
}

BackWallLook::BackWallLook(const Rect& area, Sprite fill)
    : AreaLook(area, kOrderBackWall), fill_(fill) {}

void BackWallLook::Draw(Painter& painter, const Affine&) { DrawFill(painter, fill_, area_); }

}  // namespace nivalune
