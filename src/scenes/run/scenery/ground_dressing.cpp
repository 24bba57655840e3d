/*
 * Dresses ground made of rectangles with a fill, a frame, a trim along the top, growth and specks.
 * The constructor does all the placing: it merges the rectangles into outlines, walks each one
 * corner by corner and edge by edge, and stores the pieces in lists. The draw methods change
 * nothing and skip what is out of view. Random choices are seeded from positions, so the same
 * ground is dressed alike each time.
 */
#include "scenes/run/scenery/ground_dressing.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/physics/outline.h"
#include "scenes/run/scenery/tiling.h"

namespace nivalune {
namespace {

// The pictures' layout in pixels, as assets/art/lib/scenery/theme.py draws them.
constexpr float kPixel = 1 / kPixelsPerUnit;
constexpr float kTile = 512;
constexpr float kBleed = 4;
constexpr float kFrameSize = 112;
constexpr float kFrameOutside = 8;
constexpr float kFrameInside = 32;
constexpr float kFrameSlice = kFrameOutside + kFrameInside;
constexpr float kTrimAbove = 16;
constexpr float kTrimBelow = 64;
constexpr float kTrimOverhang = 16;
constexpr float kSegment = 32;
// Across, the trim's picture holds a left cap of 48 pixels, the sixteen segments from 48 to 560,
// and a right cap up to 608.
constexpr int kSegments = 16;

// The square at a rounded corner that the frame paints instead of the fill.
constexpr float kNotch = 16 * kPixel;
// How far an edge or a trim runs on into the ground at an inner corner.
constexpr float kEdgeTuck = 2 * kPixel;
constexpr float kTrimTuck = 8 * kPixel;

constexpr float kTuftSpacing = 1.15f;
constexpr float kHangerSpacing = 1.5f;
constexpr float kSpeckSpacing = 1.5f;

// Rounds to hundredths, so tiny differences in a coordinate rarely change the seed. One piece of
// ground gets the same dressing whatever else is in the level.
Random RandomAt(Vec2 at) {
  return Random(static_cast<uint64_t>(std::lround(at.x * 100) * 73856093 +
                                      std::lround(at.y * 100) * 19349663));
}

// Takes two opposite corners in any order.
Rect Between(Vec2 a, Vec2 b) { return Rect{a, a}.Joined({b, b}); }

// Replaces each rectangle that the hole touches by up to four that don't overlap. A hole from 1 to
// 2 in a square from 0 to 4 leaves 1x4 on the left, 2x4 on the right, 1x1 below and 1x2 above.
void Subtract(std::vector<Rect>& rects, const Rect& hole) {
  // Runs backwards because a removed entry is replaced by the last one, which has been handled
  // already; the remainders added at the end lie outside the hole and need no visit.
  for (size_t i = rects.size(); i-- > 0;) {
    const Rect whole = rects[i];
    if (!whole.Overlaps(hole)) continue;
    const Rect cut = whole.Clipped(hole);
    rects[i] = rects.back();
    rects.pop_back();
    for (const Rect& rest :
         {Rect{whole.min, {cut.min.x, whole.max.y}}, Rect{{cut.max.x, whole.min.y}, whole.max},
          Rect{{cut.min.x, whole.min.y}, {cut.max.x, cut.min.y}},
          Rect{{cut.min.x, cut.max.y}, {cut.max.x, whole.max.y}}}) {
      if (!rest.Empty()) rects.push_back(rest);
    }
  }
}

// Cuts away all the ground and looks for a remainder, so an area that spans several adjoining
// rectangles counts as buried too.
bool Buried(const Rect& area, std::span<const Rect> rects) {
  std::vector<Rect> bare{area};
  for (const Rect& rect : rects) Subtract(bare, rect);
  return bare.empty();
}

// The frame's slice along one axis: 1 is where the ground lies beyond it, 0 the plain middle.
std::pair<float, float> FrameSlice(float inwards) {
  // The three slices are 0 to 40, 40 to 72 and 72 to 112 pixels.
  if (inwards == 0) return {kFrameSlice, kFrameSize - kFrameSlice};
  return inwards > 0 ? std::pair(0.f, kFrameSlice)
                     : std::pair(kFrameSize - kFrameSlice, kFrameSize);
}

// At an upper left corner the ground lies to the right and below, so {1, -1} picks the left slice
// and the top one.
Rect FrameSource(Vec2 inwards) {
  const auto [left, right] = FrameSlice(inwards.x);
  const auto [bottom, top] = FrameSlice(inwards.y);
  return {{left, bottom}, {right, top}};
}

}  // namespace

void DrawFill(Painter& painter, Sprite fill, const Rect& area) {
  // The tiles start at the origin and not at the area, so the pattern runs on unbroken from one
  // rectangle to the next. The bleed around the picture is left out of the source.
  DrawRepeated(painter, fill, WholeOf(fill).Grown(-kBleed), area,
               {{}, Vec2{kTile, kTile} * kPixel});
}

GroundDressing::GroundDressing(const Theme& theme, std::span<const Rect> rects)
    : theme_(theme), fill_(rects.begin(), rects.end()) {
  for (const Outline& outline : MergeRects(rects)) {
    const size_t count = outline.size();
    const auto heading = [&](size_t i) {
      return (outline[(i + 1) % count] - outline[i % count]).Normalized();
    };
    // The ground lies on the outline's left, so an outer corner is a left turn.
    const auto outer = [&](size_t i) {
      // Compares the headings into and out of the point. Adding count - 1 steps back by one
      // without taking an unsigned index below 0.
      return Affine{heading(i + count - 1), heading(i), {}}.Determinant() > 0;
    };
    for (size_t i = 0; i < count; ++i) {
      // The difference of the two headings points diagonally into the ground: arriving downwards
      // and leaving to the right gives {1, 1}, a lower left corner.
      if (outer(i)) AddCorner(outline[i], heading(i) - heading(i + count - 1));
      AddEdge(outline[i], outline[(i + 1) % count], outer(i), outer(i + 1));
    }
  }
  AddSpecks(theme.specks, rects);
}

void GroundDressing::AddCorner(Vec2 corner, Vec2 inwards) {
  // The fill must give way here, or its square corner would show behind the rounded one.
  Subtract(fill_, Between(corner, corner + inwards * kNotch));
  frame_.push_back({FrameSource(inwards), Between(corner - inwards * (kFrameOutside * kPixel),
                                                  corner + inwards * (kFrameInside * kPixel))});
}

void GroundDressing::AddEdge(Vec2 from, Vec2 to, bool roundFrom, bool roundTo) {
  const Vec2 along = (to - from).Normalized();
  const Vec2 inwards{-along.y, along.x};
  // Ground below means a top edge, which gets the trim in place of a frame. Such an edge runs from
  // right to left, so its left end is `to`.
  if (inwards.y < 0) {
    AddTrim(to.x - (roundTo ? 0 : kTrimTuck), from.x + (roundFrom ? 0 : kTrimTuck), from.y);
    AddGrowth(theme_.tufts, to.x, from.x, from.y, kTuftSpacing);
    return;
  }
  if (inwards.y > 0) AddGrowth(theme_.hangers, from.x, to.x, from.y, kHangerSpacing);
  // At an outer corner the edge starts where the corner's piece ends, 32 pixels in; at an inner
  // one it starts 2 pixels early, inside the ground.
  const Vec2 start = from + along * (roundFrom ? kFrameInside * kPixel : -kEdgeTuck);
  const Vec2 end = to - along * (roundTo ? kFrameInside * kPixel : -kEdgeTuck);
  // Between two outer corners, an edge of 64 pixels or less is covered by the corner pieces alone.
  if (Dot(end - start, along) <= 0) return;
  frame_.push_back({FrameSource(inwards), Between(start - inwards * (kFrameOutside * kPixel),
                                                  end + inwards * (kFrameInside * kPixel))});
}

void GroundDressing::AddTrim(float left, float right, float y) {
  const auto add = [&](float sourceLeft, float sourceWidth, float from, float to) {
    trim_.push_back({{{sourceLeft, 0}, {sourceLeft + sourceWidth, kTrimAbove + kTrimBelow}},
                     {{from, y - kTrimBelow * kPixel}, {to, y + kTrimAbove * kPixel}}});
  };
  // Whole segments, stretched a little to fit, between two end caps.
  const int count = std::max(2, static_cast<int>(std::lround((right - left) / kPixel / kSegment)));
  // An edge of 100 pixels gets 3 segments of about 33 each. The count is at least 2, since each
  // cap takes one.
  const auto joint = [&](int i) { return left + (right - left) * i / count; };
  constexpr float kCap = kTrimOverhang + kSegment;
  add(0, kCap, left - kTrimOverhang * kPixel, joint(1));
  add(kCap + kSegments * kSegment, kCap, joint(count - 1), right + kTrimOverhang * kPixel);

  // Starting each stretch somewhere new keeps the pattern from repeating.
  Random random = RandomAt({left, y});
  for (int i = 1; i < count - 1;) {
    // Starts at an even segment from 0 to 8, so at least 8 remain to the picture's end. With 30
    // segments and a start at 6, the first stretch takes 10 and the next begins at joint 11.
    const int first = 2 * random.Int(0, kSegments / 4);
    const int length = std::min(kSegments - first, count - 1 - i);
    add(kCap + first * kSegment, length * kSegment, joint(i), joint(i + length));
    i += length;
  }
}

void GroundDressing::AddGrowth(const std::vector<DecorPiece>& pieces, float left, float right,
                               float y, float spacing) {
  constexpr float kMargin = 0.24f;
  const float width = right - left - 2 * kMargin;
  // Edges no wider than the two margins, 0.48, stay bare.
  if (width <= 0 || pieces.empty()) return;
  Random random = RandomAt({left, y});
  const int count = std::max(1, static_cast<int>(std::lround(width / spacing)));
  for (int i = 0; i < count; ++i) {
    // Each piece has a cell of its own and keeps to the middle 80 percent of it, so neighbours
    // can't land on one spot. A tufted edge of 3.48 has 3 cells of width 1.
    const float x = left + kMargin + (i + random.Float(0.1f, 0.9f)) * width / count;
    growth_.push_back({random.Pick(pieces), {x, y}});
  }
}

void GroundDressing::AddSpecks(const std::vector<DecorPiece>& pieces, std::span<const Rect> rects) {
  // Clear of the edges, and of the trim above.
  constexpr Rect kRoom{{-0.32f, -0.32f}, {0.32f, 0.64f}};
  for (size_t i = 0; i < rects.size(); ++i) {
    const Rect& rect = rects[i];
    Random random = RandomAt(rect.min);
    for (float x = rect.min.x; x < rect.max.x; x += kSpeckSpacing) {
      for (float y = rect.max.y; y > rect.min.y; y -= kSpeckSpacing) {
        const Vec2 at{x + random.Float(0.3f, 1.2f), y - random.Float(0.64f, 1.4f)};
        const bool wanted = random.Int(0, 1) == 0;
        const auto taken = [&](const Rect& earlier) { return earlier.Contains(at); };
        // Where rectangles overlap, a spot counts for the first one that contains it, so the
        // overlap isn't filled twice. Burial is tested last because it costs the most.
        if (wanted && rect.Contains(at) && std::ranges::none_of(rects.first(i), taken) &&
            Buried(kRoom.Moved(at), rects)) {
          specks_.push_back({random.Pick(pieces), at});
        }
      }
    }
  }
}

void GroundDressing::Draw(Painter& painter, const std::vector<Placed>& pieces) {
  // Only the piece's foot is tested, so the view is widened by 1 for pictures that reach into it
  // from outside.
  const Rect view = painter.View().Grown(1);
  for (const auto& [piece, at] : pieces) {
    if (!view.Contains(at)) continue;
    DrawLeaning(painter, piece.picture, at,
                piece.sways ? WindLean(at, piece.picture.WorldSize().y) : 0);
  }
}

void GroundDressing::Draw(Painter& painter, Sprite sprite, const std::vector<Cut>& cuts) {
  const Rect view = painter.View();
  for (const Cut& cut : cuts) {
    if (view.Overlaps(cut.rect)) DrawCut(painter, sprite, cut.source, cut.rect);
  }
}

void GroundDressing::DrawGrowth(Painter& painter) const { Draw(painter, growth_); }

void GroundDressing::DrawGround(Painter& painter) const {
  const Rect view = painter.View();
  // The order matters: the frame paints the notches cut out of the fill and covers its edges, and
  // the trim then lies over the frame.
  for (const Rect& rect : fill_) {
    if (view.Overlaps(rect)) DrawFill(painter, theme_.fill, rect);
  }
  Draw(painter, specks_);
  Draw(painter, theme_.frame, frame_);
  Draw(painter, theme_.top, trim_);
}

}  // namespace nivalune
