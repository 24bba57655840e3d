#pragma once

#include "solve/moment.h"

namespace nivalune {

// What a search is after.
struct Goal {
  enum class Kind {
    kKey,
    // To have the items, and firm ground under every runner.
    kItems,
    // To pass `place`.
    kPlace,
    // The key or a death.
    kAnyEnd,
    // Never met: the search spreads over all the ground that she can reach.
    kEverywhere,
  };

  Kind kind = Kind::kKey;
  // Needed as well, whatever the kind.
  ItemSet items;
  // Welcome on the way.
  ItemSet bonus;
  Vec2 place;

  // It lies nearby, and not at the end of the level.
  bool Local() const { return kind == Kind::kItems || kind == Kind::kPlace; }
  bool MetBy(const Moment& now) const;
  // How far she is from it, with a surcharge for each item that she lacks.
  float Remoteness(const Moment& now, std::span<const Vec2> itemPlaces) const;
  // The wanted items that a jump from here would pass, if the next one needed is among them.
  int ItemsOnArc(const Moment& now, const Figure& figure, std::span<const Vec2> itemPlaces) const;
};

}  // namespace nivalune
