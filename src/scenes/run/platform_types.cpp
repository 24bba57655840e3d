/*
 * Builds moving, spiked, crushing and sinking platforms and boxes from map entries. The platforms
 * all start with AddSlab, which makes a kinematic body with a collider of the entry's size and a
 * child for the picture. Other helpers then add propellers, spikes, a badge and a path, while a
 * box is built on its own and can fall.
 */
#include "engine/math/scalar.h"
#include "engine/physics/physics.h"
#include "runner/tags.h"
#include "scenes/run/figures.h"
#include "scenes/run/level_loader.h"
#include "scenes/run/loose_things.h"
#include "world/platforms.h"

namespace nivalune {
namespace {

constexpr Vec2 kSmallestSlab{0.6f, 0.45f};
constexpr Vec2 kSmallestCrusher{0.75f, 1};
constexpr float kSpikeWidth = 0.25f;
// The points stick out of the solid part, but only by this much.
constexpr float kSpikeOverhang = 0.1f;
constexpr float kSpikeLength = 0.22f;

Object& AddSlab(LevelBuild& level, const MapObject& entry, const char* picture, Vec2 smallest) {
  const Vec2 size = entry.Area().Size();
  if (size.x < smallest.x || size.y < smallest.y) entry.Fail("it is too small for its picture");
  Object& slab = level.Place(entry, "RunMovingPlatform", entry.Centre());
  slab.tag = kTagPlatform;
  slab.layer = kGroundLayer;
  slab.Add<Body>(Motion::kKinematic);
  slab.Add<Collider>(Shape::Box(size, {}, kChamfer), ColliderOptions{.friction = kGrip});
  // The picture is a child of the slab, so AddSpikes can move and shrink it while the collider
  // keeps its full size.
  slab.AddChild("Look").Add<SpriteRenderer>(picture, kOrderPlatform).size = size;
  WakeWhenNear(level, entry, slab);
  return slab;
}

void AddBadge(Object& slab, Vec2 size, const char* picture) {
  if (size.x < 1) return;
  slab.AddChild("Badge", {0, size.y / 2 - 0.31f}).Add<SpriteRenderer>(picture, kOrderPlatform);
}

void AddPropellers(Object& slab, Vec2 size) {
  // A slab 3 wide has room for 2.4, so it gets 2 propellers, at -0.75 and 0.75. One narrower than
  // 1.25 still gets one.
  const int count = std::max(1, static_cast<int>(size.x / 1.25f));
  for (int i = 0; i < count; ++i) {
    const Vec2 at{size.x * ((i + 0.5f) / count - 0.5f), -size.y / 2};
    Animate(slab.AddChild("Propeller", at), "Prop/propeller", 24, kOrderPlatform - 1);
  }
}

void AddSpikes(Object& slab, Vec2 size) {
  slab.tag = kTagSpikedPlatform;
  const float roots = kSpikeLength - kSpikeOverhang;
  Object& look = slab.Child("Look");
  // The picture gives up 0.12 at the bottom for the roots of the spikes. A slab 1 high gets a
  // picture 0.88 high, raised by 0.06, so its lower edge is at -0.38 while the collider reaches
  // -0.5. A slab too thin for this keeps its whole picture.
  if (size.y - roots >= kSmallestSlab.y) {
    look.position.y = roots / 2;
    look.Need<SpriteRenderer>().size->y -= roots;
  }
  const float span = size.x - kSpikeWidth / 2;
  // Rounded down, so that spikes never stand closer than their width: a slab 2 wide has a span of
  // 1.875, room for 7.5, and gets 7.
  const int count = span / kSpikeWidth;
  for (int i = 0; i < count; ++i) {
    const Vec2 at{span * ((i + 0.5f) / count - 0.5f), look.position.y * 2 - size.y / 2};
    slab.AddChild("Spike", at).Add<SpriteRenderer>("Prop/spike", kOrderPlatform - 1);
  }
}

// One direction of travel, as the map gives it.
struct Axis {
  // For X, "speedX" wins over "speed", and "speed" over 1; phases work alike. The shared value is
  // read even when the axis has its own, so it never counts as unread.
  Axis(const MapObject& entry, const std::string& letter)
      : range(entry.Float("range" + letter, 0)),
        speed(entry.Float("speed" + letter, entry.Float("speed", 1))),
        phase(Repeat(entry.Float("phase" + letter, entry.Float("phase", 0)), 1)) {
    if (range < 0 || speed <= 0) entry.Fail("a range cannot be negative, nor a speed 0 or less");
  }

  // Phase 0 is the middle going up or right; 0.25 and 0.75 are the two ends.
  float Offset() const { return range * (PingPong(4 * phase + 1, 2) - 1); }
  // Must agree with Offset, which grows to +range at 0.25, falls through 0 at 0.5 to -range at
  // 0.75, then grows again.
  bool Rising() const { return phase < 0.25f || phase >= 0.75f; }

  float range, speed, phase;
};

// Returns the badge that tells how it moves.
const char* AddPath(Object& slab, const MapObject& entry) {
  const Axis x(entry, "X");
  const Axis y(entry, "Y");
  if (x.range == 0 && y.range == 0) return nullptr;
  auto& platform = slab.Add<RunMovingPlatform>();
  platform.movementType = x.range == 0   ? RunMovingPlatform::kVertical
                          : y.range == 0 ? RunMovingPlatform::kHorizontal
                                         : RunMovingPlatform::kBoth;
  // The first pair holds the axis that moves, or x when both do; the second pair holds y in each
  // case.
  const Axis& first = x.range == 0 ? y : x;
  platform.movementSpeed = first.speed;
  platform.movementBounds = first.range;
  platform.movementSpeed2 = y.speed;
  platform.movementBounds2 = y.range;
  platform.movingUp = y.Rising();
  platform.movingLeft = !x.Rising();
  platform.headStart = {x.Offset(), y.Offset()};
  constexpr const char* kBadges[] = {"Prop/badgeUpright", "Prop/badgeAcross", "Prop/badgeSway"};
  // The movement type is the index, so the badges must stand in the enum's order.
  return kBadges[platform.movementType];
}

void BuildPlatform(LevelBuild& level, const MapObject& entry) {
  Object& slab = AddSlab(level, entry, "Prop/platform", kSmallestSlab);
  AddPropellers(slab, entry.Area().Size());
  if (const char* badge = AddPath(slab, entry)) AddBadge(slab, entry.Area().Size(), badge);
}

void BuildSpiked(LevelBuild& level, const MapObject& entry) {
  Object& slab = AddSlab(level, entry, "Prop/spiked", kSmallestSlab);
  AddSpikes(slab, entry.Area().Size());
  if (const char* badge = AddPath(slab, entry)) AddBadge(slab, entry.Area().Size(), badge);
}

void BuildCrusher(LevelBuild& level, const MapObject& entry) {
  const Vec2 size = entry.Area().Size();
  Object& slab = AddSlab(level, entry, "Prop/crusher", kSmallestCrusher);
  AddSpikes(slab, size);
  AddPath(slab, entry);

  Object& cog = slab.AddChild("Cog", {0, 0.11f});
  // The cog grows with the slab up to scale 2: a slab 0.75 by 1 gives min(0.35, 0.4) * 2 = 0.7.
  // The smallest size that AddSlab lets through keeps this above 0.
  const float fit = std::min(size.x - 0.4f, size.y - 0.6f) * 2;
  cog.scale = Vec2{1, 1} * std::min(fit, 2.f);
  cog.Add<SpriteRenderer>("Prop/cog", kOrderPlatform);
  const Curve turning{Curve::Property::kRotation, {{0, 0}, {3, -360}}, false};
  cog.Add<Animator>().AddClip("turn", {.curves = {turning}});
}

// No path is read here, so a range or phase in the entry stays unread, which counts as a fault.
void BuildSinking(LevelBuild& level, const MapObject& entry) {
  Object& slab = AddSlab(level, entry, "Prop/sinking", kSmallestSlab);
  AddBadge(slab, entry.Area().Size(), "Prop/badgeDown");
  auto& ledge = slab.Add<RunSinkingPlatform>();
  ledge.sinkSpeed = entry.Float("speed", 0.8f);
  ledge.riseSpeed = entry.Float("rise", 0.5f);
  ledge.depth = entry.Float("depth", 2);
}

void BuildBox(LevelBuild& level, const MapObject& entry) {
  const float side = entry.Float("size", 0.7f);
  const Vec2 size = entry.IsPoint() ? Vec2{side, side} : entry.Area().Size();
  if (std::min(size.x, size.y) < 0.25f) entry.Fail("a box must be at least 0.25 each way");
  // Feet plus half the height is the centre, so a box given as a point stands on it: at y 1 with
  // side 0.7, the centre is at 1.35.
  Object& box = level.Place(entry, "RunBox", entry.Feet() + Vec2{0, size.y / 2});
  box.tag = kTagBox;
  box.layer = kGroundLayer;
  LetFall(entry, box).mass = entry.Float("mass", 1);
  ColliderOptions options;
  if (entry.Bool("grip")) options.friction = kGrip;
  box.Add<Collider>(Shape::Box(size, {}, kChamfer), options);
  box.Add<SpriteRenderer>("Prop/box", kOrderPlatform).size = size;
  WakeWhenNear(level, entry, box);
}

}  // namespace

std::span<const ObjectType> PlatformTypes() {
  static constexpr ObjectType kTypes[] = {
      {"platform", BuildPlatform}, {"spiked", BuildSpiked}, {"crusher", BuildCrusher},
      {"sinking", BuildSinking},   {"box", BuildBox},
  };
  return kTypes;
}

}  // namespace nivalune
