#pragma once

#include <algorithm>
#include <string_view>

#include "engine/scene/object.h"
#include "runner/tags.h"

namespace nivalune {

// What a runner's touch does to her, unless she shines or her double jump passes it by.
enum class Stomp { kKills, kBounces, kLaunches };

// How everything else meets an enemy of the kind, known by its tag.
struct EnemyKind {
  const char* tag;
  // From above; from the side it always kills.
  Stomp stomp;
  // Ichika's double jump passes through it.
  bool sparesDoubleJump = false;
  // A walker that meets it head on turns, and so does one held up against it.
  bool turnsWalkers = false;
  bool stallsWalkers = false;
  bool turnsFlyers = false;
  bool burstsFireballs = true;
};

// A new kind is a row here, its species and builder in scenes/run/enemy_types.cpp, and its
// behaviour in world/.
inline constexpr EnemyKind kEnemyKinds[] = {
    {.tag = kTagWalker, .stomp = Stomp::kBounces},
    {.tag = kTagSpikey, .stomp = Stomp::kKills, .turnsWalkers = true, .turnsFlyers = true},
    {.tag = kTagRockEye,
     .stomp = Stomp::kKills,
     .turnsWalkers = true,
     .stallsWalkers = true,
     .turnsFlyers = true},
    {.tag = kTagBird, .stomp = Stomp::kBounces, .sparesDoubleJump = true},
    {.tag = kTagPunky, .stomp = Stomp::kKills, .sparesDoubleJump = true},
    {.tag = kTagPlant, .stomp = Stomp::kLaunches},
    {.tag = kTagFireball, .stomp = Stomp::kKills},
};

// For a table that names its kind: a tag without a row does not compile.
consteval const EnemyKind& KindTagged(std::string_view tag) {
  for (const EnemyKind& kind : kEnemyKinds) {
    if (kind.tag == tag) return kind;
  }
  throw "no enemy kind has that tag";
}

// Null for what is no enemy.
inline const EnemyKind* KindOf(const Object& object) {
  const auto found = std::ranges::find_if(
      kEnemyKinds, [&](const EnemyKind& kind) { return object.tag == kind.tag; });
  return found == std::end(kEnemyKinds) ? nullptr : &*found;
}

// Asks a question of the object's kind: `IsKindThat(other, &EnemyKind::turnsFlyers)`.
inline bool IsKindThat(const Object& object, bool EnemyKind::*answer) {
  const EnemyKind* kind = KindOf(object);
  return kind && kind->*answer;
}

}  // namespace nivalune
