/*
 * Draws the far landscape from the view's rectangle, so that it follows the camera. BackdropLayer
 * cancels its camera's zoom with a transform, and DrawStrips then works in that space to find the
 * strips in sight. HorizonLook repeats one picture that moves more slowly than the ground.
 */
#include "scenes/run/scenery/distance_looks.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/object.h"
#include "scenes/run/draw_order.h"
#include "scenes/run/scenery/tiling.h"
#include "world/view_metrics.h"

namespace nivalune {
namespace {

// In world units, as baked: a strip's own width, and how much of each neighbour it repeats.
constexpr float kStripWidth = 2;
constexpr float kStripOverlap = 1.f / 32;
// A strip this near the view is read ahead.
constexpr float kStripLead = 0.25f;

}  // namespace

// The base class is initialised before strips_, so the first strip is read before the vector is
// moved. An empty vector makes at() throw.
BackdropLayer::BackdropLayer(std::vector<Sprite> strips, float sinking, int drawOrder)
    : ScrollingTexture(strips.at(0), {}, drawOrder), strips_(std::move(strips)), sinking_(sinking) {
  size = tileSize = {kStripWidth * strips_.size(), sprite.WorldSize().y};
}

void BackdropLayer::Draw(Painter& painter, const Affine&) {
  const Rect seen = painter.View();
  // 1 for a view of the usual height, 0.5 when the camera shows half of it.
  const float zoom = seen.Height() / (2 * kViewSize);
  Vec2 centre = seen.Centre();
  if (sinking_ > 0) {
    const float climbed = (1 - zoom) * kViewSize * kClimbPerBackdropSize;
    // Zooming out beyond the usual height never lifts the layer. An object moved below its origin
    // sinks it further: a y of -1 adds 1.
    const float drop = std::max(0.f, climbed) * sinking_ - std::min(0.f, object().position.y);
    centre.y = seen.min.y + (size.y / 2 - drop) * zoom;
  }
  painter.SetTransform(painter.transform() * Affine{{zoom, 0}, {0, zoom}, centre});
  DrawStrips(painter);
}

void BackdropLayer::DrawStrips(Painter& painter) const {
  const Rect seen = painter.View();
  // The left edge of strip 0. The offset is a fraction of the whole width: eight strips are 16
  // wide, so an offset of 0.25 puts it at -12.
  const float start = -size.x * (0.5f + offset.x);
  const int count = static_cast<int>(strips_.size());
  const auto edge = [&](int i) { return start + kStripWidth * i; };
  for (int i = std::floor((seen.min.x - kStripLead - start) / kStripWidth);
       edge(i) < seen.max.x + kStripLead; ++i) {
    // The index may be negative, and % keeps the sign: with eight strips, -1 becomes 7.
    const Sprite strip = strips_[(i % count + count) % count];
    // Neighbours compute their shared edge alike, so no gap can open between them.
    Quad quad{{{edge(i), -size.y / 2}, {edge(i + 1), size.y / 2}}, strip->uv};
    const float overlap = strip->uv.Width() * kStripOverlap / strip.WorldSize().x;
    quad.uv.min.x += overlap;
    quad.uv.max.x -= overlap;

    const bool ahead = edge(i + 1) <= seen.min.x || edge(i) >= seen.max.x;
    // A strip that is still out of sight is moved to the middle of the view and drawn with the
    // rehearsing flag set. A rehearsal already under way stays on, and the flag is put back
    // afterwards.
    if (ahead) quad.rect = quad.rect.Moved({seen.Centre().x - edge(i), 0});
    const bool wasRehearsing = std::exchange(painter.rehearsing, painter.rehearsing || ahead);
    painter.DrawQuads(strip->texture, {&quad, 1}, {.color = color});
    painter.rehearsing = wasRehearsing;
  }
}

HorizonLook::HorizonLook(Sprite picture, float height, Color color)
    : picture_(picture), height_(height), color_(color) {
  order = kOrderHorizon;
}

void HorizonLook::Draw(Painter& painter, const Affine&) {
  // How fast it passes, against the ground.
  constexpr Vec2 kParallax{0.3f, 0.2f};
  const Rect seen = painter.View();
  // With the height at 0 and the view's lower edge at 5, the band's foot lies at 4, so it has sunk
  // 1 below the view.
  const float bottom = seen.min.y - std::max(0.f, seen.min.y - height_) * kParallax.y;
  // The picture takes 0.7 of the view's movement: when the view goes 10 to the right, the band
  // slips back 3.
  const Rect tile =
      Rect{{}, picture_.WorldSize()}.Moved({seen.Centre().x * (1 - kParallax.x), bottom});
  DrawRepeated(painter, picture_, WholeOf(picture_),
               {{seen.min.x, tile.min.y}, {seen.max.x, tile.max.y}}, tile, color_);
}

}  // namespace nivalune
