/*
 * Measures moments of a run against what a search is after. MetBy tells whether the target is
 * reached, Remoteness gives a number that falls as a run gets closer, and ItemsOnArc counts the
 * items that a jump would sweep up. The last two look first to the nearest item still missing, and
 * Remoteness turns to the final place only once none is.
 */
#include "solve/goal.h"

#include <algorithm>
#include <optional>

#include "engine/physics/physics.h"

namespace nivalune {
namespace {

constexpr float kPlaceReach = 0.8f;
constexpr float kPerMissingItem = 8;
constexpr float kPerHit = 200;

// Whether a jump from here would pass through the point, were nothing in the way.
bool OnArc(const Figure& figure, Vec2 point) {
  constexpr float kJumpSpeed = 7;
  // Dividing by a speed near zero would give a meaningless time.
  if (std::fabs(figure.velocity.x) < 0.5f) return false;
  const float time = (point.x - figure.at.x) / figure.velocity.x;
  const float height = figure.Middle().y + (kJumpSpeed + kGravity * time / 2) * time;
  return time > 0 && time < 1.8f && std::fabs(height - point.y) < 0.7f;
}

std::optional<Vec2> Nearest(const ItemSet& items, std::span<const Vec2> places, Vec2 to) {
  std::optional<Vec2> nearest;
  for (size_t item = 0; items.any() && item < places.size(); ++item) {
    // On a tie the item with the lower index stays.
    if (!items[item] || (nearest && Distance(*nearest, to) <= Distance(places[item], to))) continue;
    nearest = places[item];
  }
  return nearest;
}

}  // namespace

bool Goal::MetBy(const Moment& now) const {
  if (kind == Kind::kEverywhere) return false;
  // Settled before the items are compared, so a run that has ended counts whatever it holds.
  if (kind == Kind::kAnyEnd) return !now.running();
  if (now.fate == Fate::kDead || (items & ~now.items).any()) return false;
  if (kind == Kind::kPlace) return Distance(now.lead().at, place) < kPlaceReach;
  return now.fate == Fate::kKey ||
         (kind == Kind::kItems && std::ranges::all_of(now.figures(), &Figure::grounded));
}

float Goal::Remoteness(const Moment& now, std::span<const Vec2> itemPlaces) const {
  if (kind == Kind::kEverywhere) return 0;
  const Vec2 here = now.lead().at;
  const ItemSet missing = items & ~now.items;
  const Vec2 end = kind == Kind::kPlace ? place : kind == Kind::kItems ? here : now.aim;
  // With two items missing and the nearer 3 away, this gives 3 + 2 * 8 = 19, and 200 more for each
  // hit left unless the goal is local.
  return Distance(Nearest(missing, itemPlaces, here).value_or(end), here) +
         kPerMissingItem * missing.count() + (Local() ? 0 : kPerHit * now.hitsLeft);
}

int Goal::ItemsOnArc(const Moment& now, const Figure& figure,
                     std::span<const Vec2> itemPlaces) const {
  const std::optional<Vec2> next = Nearest(items & ~now.items, itemPlaces, figure.at);
  if (!next || !OnArc(figure, *next)) return 0;
  const ItemSet wanted = (items | bonus) & ~now.items;
  int count = 0;
  for (size_t item = 0; item < itemPlaces.size(); ++item) {
    count += wanted[item] && OnArc(figure, itemPlaces[item]);
  }
  return count;
}

}  // namespace nivalune
