/*
 * Builds the pickups, the fake key and the zones of a level from their map entries.
 * PickupAndZoneTypes hands out a table that pairs each type name with its builder. Most builders
 * only choose the tag, pictures or layers that they pass to AddPickup or AddZone, which do the
 * work.
 */
#include "engine/physics/physics.h"
#include "runner/tags.h"
#include "scenes/run/figures.h"
#include "scenes/run/level_loader.h"
#include "world/collectable_item.h"

namespace nivalune {
namespace {

// A little more than the picture: brushing a pickup is enough.
constexpr float kPickupRadius = 0.28f;
constexpr ColliderOptions kForRunners{.trigger = true, .meets = kRunnerLayers};
constexpr LayerMask kEnemyLayers = LayerBit(kEnemyLayer) | LayerBit(kEnemyLayer2);

// Leaves a burst of sparkles where a pickup was taken.
class Sparkler : public Behaviour {
 public:
  // The other collider needs no check: the pickup's own is a trigger that meets only the runners'
  // layers.
  void OnTriggerEnter(Collider&) override {
    Flourish(object(), object().WorldPosition(), "Prop/burst");
  }
};

void AddPickup(LevelBuild& level, const MapObject& entry, const char* tag, const char* pictures,
               float framesPerSecond) {
  Object& item = level.PlaceItem(entry, tag, entry.Centre());
  item.tag = tag;
  item.Add<CollectableItem>();
  item.Add<Collider>(Shape::Circle(kPickupRadius), kForRunners);
  item.Add<Sparkler>();

  // Each is a frame behind the one before, so that a turn ripples along a row.
  Clip clip = Cycle(pictures, framesPerSecond);
  // With 4 frames, the item at sibling index 5 has a lag of 1, and its frames 0 1 2 3 become 3 0 1
  // 2. The renderer takes its first picture from the turned clip, so that must happen before the
  // clip is moved into the animator.
  const auto lag = item.SiblingIndex() % clip.frames.size();
  std::rotate(clip.frames.begin(), clip.frames.end() - lag, clip.frames.end());
  item.Add<SpriteRenderer>(clip.FrameAt(0), kOrderItem);
  item.Add<Animator>().AddClip("idle", std::move(clip));
}

void BuildCoin(LevelBuild& level, const MapObject& entry) {
  AddPickup(level, entry, kTagCoin, "Prop/coin", 10);
}

void BuildGem(LevelBuild& level, const MapObject& entry) {
  AddPickup(level, entry, kTagGem, "Prop/gem", 7);
}

void BuildLife(LevelBuild& level, const MapObject& entry) {
  AddPickup(level, entry, kTagLife, "Prop/life", 9);
}

// Looks like the key until Ichika touches it.
void BuildFakeKey(LevelBuild& level, const MapObject& entry) {
  Object& key = level.Place(entry, kTagFakeKey, entry.Feet());
  key.tag = kTagFakeKey;
  // The outline is the real key's, but no body is added, unlike there.
  key.Add<Collider>(Shape::Rectangle(kKeyOutline));
  DressKey(key, level.map.number);
}

// A zone needs an extent, because Area fails for a point. The layer set here is a default, which
// the bird catcher replaces.
Object& AddZone(LevelBuild& level, const MapObject& entry, const char* tag,
                ColliderOptions options) {
  Object& zone = level.Place(entry, tag, entry.Centre());
  zone.tag = tag;
  zone.layer = kPlainLayer;
  zone.Add<Collider>(Shape::Box(entry.Area().Size()), options);
  return zone;
}

void BuildMusicZone(LevelBuild& level, const MapObject& entry) {
  AddZone(level, entry, kTagJumpZone, kForRunners);
}

void BuildBossZone(LevelBuild& level, const MapObject& entry) {
  AddZone(level, entry, kTagBossZone, kForRunners);
}

void BuildDeathZone(LevelBuild& level, const MapObject& entry) {
  AddZone(level, entry, kTagDeathZone, kForRunners);
}

void BuildBirdCatcher(LevelBuild& level, const MapObject& entry) {
  AddZone(level, entry, kTagBirdCatcher,
          {.trigger = true, .meets = kEnemyLayers | LayerBit(kCloudLayer)})
      .layer = kBirdCatcherLayer;
}

// Unlike the other zones, this one does not ask to be a trigger. It meets enemies alone and has no
// friction to hold them.
void BuildTurner(LevelBuild& level, const MapObject& entry) {
  AddZone(level, entry, kTagEnemyTurner, {.friction = 0, .meets = kEnemyLayers});
}

}  // namespace

// The table is static, so the span stays valid after the call.
std::span<const ObjectType> PickupAndZoneTypes() {
  static constexpr ObjectType kTypes[] = {
      {"coin", BuildCoin},           {"gem", BuildGem},
      {"life", BuildLife},           {"fakekey", BuildFakeKey},
      {"musiczone", BuildMusicZone}, {"bosszone", BuildBossZone},
      {"deathzone", BuildDeathZone}, {"birdcatcher", BuildBirdCatcher},
      {"turner", BuildTurner},
  };
  return kTypes;
}

}  // namespace nivalune
