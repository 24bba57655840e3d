/*
 * Turns map entries for groups, terrain, water, waterfalls and back walls into objects of the
 * level. Ground and walls pass through a shared TerrainBuild, which gives each rectangle to a
 * TerrainLook at once but keeps its area back until the level's end, when Finish makes the
 * colliders. The other entries get an object of their own. What is drawn can reach lower than what
 * is collided with, since only the looks use DrawnArea.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "runner/tags.h"
#include "scenes/run/level_loader.h"
#include "scenes/run/scenery/area_looks.h"
#include "scenes/run/scenery/terrain_look.h"
#include "world/view_metrics.h"
#include "world/waterfall_zone.h"

namespace nivalune {
namespace {

constexpr Color kWaterBlue = Color::Hex(0x40b4f4).WithAlpha(0.62f);

// What reaches the bottom of the view is drawn well beyond it, so that no underside shows.
Rect DrawnArea(const MapObject& entry) {
  Rect area = entry.Area();
  // A bottom exactly on the floor counts too. The top stays where it is, so the rectangle becomes
  // 3 taller instead of moving.
  if (area.min.y <= kViewFloor) area.min.y -= 3;
  return area;
}

// Gathers the ground and walls of the level, and of each group in it, into one surface a tag.
class TerrainBuild {
 public:
  explicit TerrainBuild(LevelBuild& level) : level_(level) {
    // The callback holds this, so the build has to stay at one address until the level ends.
    level.AtEnd([this] { Finish(); });
  }

  void AddGround(const MapObject& entry) {
    Part& part = PartOf(entry);
    part.ground.push_back(entry.Area());
    part.look->AddGround(level_.ThemeOf(entry), DrawnArea(entry));
  }

  void AddWall(const MapObject& entry) {
    Part& part = PartOf(entry);
    part.walls.push_back(entry.Area());
    part.look->AddWall(entry.Area());
  }

 private:
  struct Part {
    const Object* owner;
    TerrainLook* look;
    std::vector<Rect> ground{};
    std::vector<Rect> walls{};
  };

  // The first entry of a parent creates its Terrain child and later ones share it. Use the
  // reference before the next call, which may move the parts.
  Part& PartOf(const MapObject& entry) {
    Object& owner = level_.ParentOf(entry);
    for (Part& part : parts_) {
      if (part.owner == &owner) return part;
    }
    Object& terrain = owner.AddChild("Terrain", level_.Within(owner, {}));
    return parts_.emplace_back(Part{&owner, &terrain.Add<TerrainLook>()});
  }

  static void AddSurface(Object& terrain, const char* tag, int layer, std::vector<Rect> rects) {
    // A parent with ground but no walls gets no wall surface, and the other way round.
    if (rects.empty()) return;
    Object& surface = terrain.AddChild(tag);
    surface.tag = tag;
    surface.layer = layer;
    surface.Add<Collider>(Shape::Terrain(std::move(rects)));
  }

  void Finish() {
    // The rectangles are moved out of the parts, so this works for one call.
    for (Part& part : parts_) {
      AddSurface(part.look->object(), kTagPlatform, kGroundLayer, std::move(part.ground));
      AddSurface(part.look->object(), kTagWall, kWallLayer, std::move(part.walls));
    }
  }

  LevelBuild& level_;
  std::vector<Part> parts_;
};

void BuildGroup(LevelBuild& level, const MapObject& entry) {
  level.Place(entry, "Group", entry.Feet());
}

void BuildGround(LevelBuild& level, const MapObject& entry) {
  level.Shared<TerrainBuild>().AddGround(entry);
}

void BuildWall(LevelBuild& level, const MapObject& entry) {
  level.Shared<TerrainBuild>().AddWall(entry);
}

void BuildWater(LevelBuild& level, const MapObject& entry) {
  Object& water = level.Place(entry, "Water", {});
  water.tag = kTagWater;
  water.layer = kWaterLayer;
  water.Add<Collider>(Shape::Rectangle(entry.Area()),
                      ColliderOptions{.trigger = true, .meets = kRunnerLayers});
  // An opaque tint gets the alpha 0.62 instead, while a tint with alpha 0.8 keeps it.
  Color color = entry.Tint("tint", kWaterBlue);
  // Whoever wades must stay in sight.
  if (color.a == 1) color.a = kWaterBlue.a;
  water.Add<WaterLook>(DrawnArea(entry), color);
}

void BuildWaterfall(LevelBuild& level, const MapObject& entry) {
  Object& waterfall = level.Place(entry, "Waterfall", entry.Centre());
  // The object stands at the centre, so the area is shifted back around it: x from 48 to 52 with
  // centre 50 becomes -2 to 2.
  waterfall.Add<WaterfallLook>(DrawnArea(entry).Moved(-entry.Centre()));
  waterfall.Add<AudioSource>(AudioClip::Sound("waterfall"), true, true).SetEnabled(false);
  waterfall.Add<WaterfallZone>(entry.Area().Size());
}

void BuildBackWall(LevelBuild& level, const MapObject& entry) {
  const Sprite fill = FindSprite(Theme::PictureName(level.ThemeOf(entry), "ground/back"));
  level.Place(entry, "BackWall", {}).Add<BackWallLook>(DrawnArea(entry), fill);
}

}  // namespace

std::span<const ObjectType> TerrainTypes() {
  // Static, so that the returned span stays valid after the call.
  static constexpr ObjectType kTypes[] = {
      {"group", BuildGroup}, {"ground", BuildGround},       {"wall", BuildWall},
      {"water", BuildWater}, {"waterfall", BuildWaterfall}, {"backwall", BuildBackWall},
  };
  return kTypes;
}

}  // namespace nivalune
