#pragma once

#include <bitset>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/vec2.h"

namespace nivalune {

// By a level's item numbers.
using ItemSet = std::bitset<128>;

enum class Fate { kRunning, kDead, kKey };

// One runner at one moment.
struct Figure {
  Vec2 at;
  Vec2 velocity;
  bool right = true;
  bool grounded = false;
  bool standing = false;
  // A press now would do something.
  bool canJump = false;
  bool shining = false;
  bool hitSide = false;

  Vec2 Middle() const { return at + Vec2{0, 0.35f}; }
};

// What the solver knows of the game after a physics step.
struct Moment {
  int step = 0;
  Fate fate = Fate::kRunning;
  int runnerCount = 0;
  // The lead first.
  Figure runners[2];
  ItemSet items;
  // Where the key is.
  Vec2 aim;
  // On the final level, the hits on the villain that are still to be landed.
  int hitsLeft = 0;
  // Stands for what has changed for good: where boxes rest, hits on the villain and the like.
  uint64_t progress = 0;
  // Something may yet happen although nothing moves.
  bool scriptRunning = false;

  bool running() const { return fate == Fate::kRunning; }
  const Figure& lead() const { return runners[0]; }
  std::span<const Figure> figures() const { return {runners, runners + runnerCount}; }
};

// The moments of a run, by step.
using Trail = std::vector<Moment>;

// A digest of rounded numbers: states that agree in it count as one.
class Digest {
 public:
  Digest& Add(uint64_t value) {
    value_ = (value_ ^ value) * 0x9e3779b97f4a7c15;
    value_ ^= value_ >> 29;
    return *this;
  }
  // Ground lies at round heights, which must not fall on a border.
  Digest& Add(float value, float grain) { return Add(std::lround(value / grain + 0.13f)); }
  Digest& Add(Vec2 point, float grain) { return Add(point.x, grain).Add(point.y, grain); }
  uint64_t value() const { return value_; }

 private:
  uint64_t value_ = 1;
};

std::string Describe(Vec2 point);

}  // namespace nivalune
