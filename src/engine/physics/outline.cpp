#include "engine/physics/outline.h"

#include <algorithm>
#include <cstdint>

namespace nivalune {
namespace {

constexpr float kGrain = 100;

struct Cell {
  int x;
  int y;

  Cell operator+(Cell by) const { return {x + by.x, y + by.y}; }
};

// Headings run anticlockwise from the east. A cell's side is named by the heading along it with
// the cell on the left, and ends at the matching corner.
constexpr Cell kAhead[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
constexpr Cell kSideEnd[] = {{1, 0}, {1, 1}, {0, 1}, {0, 0}};

int LeftOf(int heading) { return (heading + 1) % 4; }
int RightOf(int heading) { return (heading + 3) % 4; }
long Snap(float coordinate) { return std::lround(coordinate * kGrain); }

// The lines along one axis at which some rectangle begins or ends.
class Cuts {
 public:
  Cuts(std::span<const Rect> rects, float Vec2::*axis) {
    for (const Rect& rect : rects) {
      lines_.push_back(Snap(rect.min.*axis));
      lines_.push_back(Snap(rect.max.*axis));
    }
    std::ranges::sort(lines_);
    lines_.erase(std::unique(lines_.begin(), lines_.end()), lines_.end());
  }

  int count() const { return static_cast<int>(lines_.size()); }
  float At(int index) const { return static_cast<float>(lines_[index]) / kGrain; }
  int IndexOf(float coordinate) const {
    return static_cast<int>(std::ranges::lower_bound(lines_, Snap(coordinate)) - lines_.begin());
  }

 private:
  std::vector<long> lines_;
};

// The plane cut along those lines into cells that are wholly solid or wholly free.
class Grid {
 public:
  explicit Grid(std::span<const Rect> rects)
      : xs_(rects, &Vec2::x), ys_(rects, &Vec2::y), cells_(xs_.count() * ys_.count()) {
    for (const Rect& rect : rects) {
      const Cell end{xs_.IndexOf(rect.max.x), ys_.IndexOf(rect.max.y)};
      for (int y = ys_.IndexOf(rect.min.y); y < end.y; ++y) {
        for (int x = xs_.IndexOf(rect.min.x); x < end.x; ++x) Flags({x, y}) = kSolid;
      }
    }
  }

  std::vector<Outline> TraceAll() {
    std::vector<Outline> outlines;
    for (int y = 0; y < ys_.count(); ++y) {
      for (int x = 0; x < xs_.count(); ++x) {
        // Every outline has some stretch that heads east.
        if (Flags({x, y}) == kSolid && !Solid({x, y - 1})) outlines.push_back(Trace({x, y}));
      }
    }
    return outlines;
  }

 private:
  static constexpr uint8_t kSolid = 1;
  static constexpr uint8_t kUndersideTraced = 2;

  uint8_t& Flags(Cell cell) { return cells_[cell.y * xs_.count() + cell.x]; }
  bool Solid(Cell cell) { return cell.x >= 0 && cell.y >= 0 && Flags(cell) != 0; }

  Outline Trace(Cell cell) {
    Outline outline;
    int heading = 0;
    while (heading != 0 || !(Flags(cell) & kUndersideTraced)) {
      if (heading == 0) Flags(cell) |= kUndersideTraced;
      const Cell corner = cell + kSideEnd[heading];
      const Cell next = cell + kAhead[heading];
      const Cell beside = next + kAhead[RightOf(heading)];
      if (!Solid(next)) {
        heading = LeftOf(heading);
      } else if (Solid(beside)) {
        cell = beside;
        heading = RightOf(heading);
      } else {
        cell = next;
        continue;
      }
      outline.push_back({xs_.At(corner.x), ys_.At(corner.y)});
    }
    return outline;
  }

  Cuts xs_;
  Cuts ys_;
  std::vector<uint8_t> cells_;
};

}  // namespace

std::vector<Outline> MergeRects(std::span<const Rect> rects) { return Grid(rects).TraceAll(); }

}  // namespace nivalune
