/*
 * Turns a parsed map into a tree of objects. BuildLevel makes the level's root and a LevelBuild
 * that lives only for that call. Run hands the entries, in the map's order, to the builders
 * registered for their types, which call back into Place, PlaceItem and Named. A fault in an entry
 * goes through its Fail, which throws and so ends the build.
 */
#include "scenes/run/level_loader.h"

#include <fmt/format.h>

#include "scenes/run/scenery/decor_types.h"
#include "scenes/run/scenery/theme.h"

namespace nivalune {
namespace {

constexpr std::span<const ObjectType> (*kFamilies[])() = {
    PickupAndZoneTypes, PlatformTypes, EnemyTypes, DragonTypes,
    TerrainTypes,       DecorTypes,    StoryTypes,
};

const ObjectType& TypeOf(const MapObject& entry) {
  for (const auto family : kFamilies) {
    for (const ObjectType& type : family()) {
      if (type.name == entry.type) return type;
    }
  }
  entry.Fail(fmt::format("unknown type \"{}\"", entry.type));
}

}  // namespace

LevelBuild::LevelBuild(const LevelMap& map, Object& root) : map(map), root(root) {}

std::string LevelBuild::ThemeOf(const MapObject& entry) const {
  const std::string theme = entry.Text("theme", map.settings.Text("theme", "meadow"));
  if (!Theme::Exists(theme)) entry.Fail(fmt::format("unknown theme \"{}\"", theme));
  return theme;
}

Object& LevelBuild::Make(const MapObject& entry, Object& parent, std::string_view name, Vec2 at) {
  Object& object =
      parent.AddChild(entry.name.empty() ? std::string(name) : entry.name, Within(parent, at));
  // Where entries share a name, it means the latest.
  if (!entry.name.empty()) named_[entry.name] = &object;
  return object;
}

Object& LevelBuild::Place(const MapObject& entry, std::string_view name, Vec2 at) {
  Object& object = Make(entry, ParentOf(entry), name, at);
  object.SetActive(!entry.Bool("hidden"));
  return object;
}

// Reads neither "parent" nor "hidden", so unless the builder does, Run rejects them on an item.
Object& LevelBuild::PlaceItem(const MapObject& entry, std::string_view name, Vec2 at) {
  if (!items_) items_ = &root.AddChild(fmt::format("Items{}", map.number));
  return Make(entry, *items_, name, at);
}

Object& LevelBuild::ParentOf(const MapObject& entry) const {
  return entry.Has("parent") ? Named(entry, "parent") : root;
}

Object& LevelBuild::Named(const MapObject& entry, std::string_view property) const {
  const std::string name = entry.Text(property);
  const auto found = named_.find(name);
  if (found == named_.end()) entry.Fail(fmt::format("no earlier object is named \"{}\"", name));
  return *found->second;
}

Vec2 LevelBuild::Within(const Object& object, Vec2 point) const {
  if (&object == &root) return point;
  // Climbs to the root and applies the inverses on the way back. With A at (3, 0) and B inside it
  // at (1, 0), the point (5, 2) becomes (2, 2) in A and (1, 2) in B.
  return object.LocalMatrix().Inverse().Point(Within(*object.parent(), point));
}

// Finishers are called by index and moved out first, because one that adds another can make the
// vector reallocate during the call.
void LevelBuild::Run() {
  BuildHorizon(*this);
  for (const MapObject& entry : map.objects) TypeOf(entry).build(*this, entry);
  // A finisher may add others.
  for (size_t i = 0; i < finishers_.size(); ++i) std::exchange(finishers_[i], nullptr)();
  // Checked only now, since finishers may read properties too.
  map.settings.FailOnUnreadProperty();
  for (const MapObject& entry : map.objects) entry.FailOnUnreadProperty();
}

Object& BuildLevel(Object& parent, const LevelMap& map, Vec2 offset) {
  return parent.Spawn(fmt::format("Level{}", map.number), [&](Object& root) {
    root.position = offset;
    LevelBuild(map, root).Run();
  });
}

Object& BuildLevel(Object& parent, int number, Vec2 offset) {
  return BuildLevel(parent, LevelMap::Load(number), offset);
}

}  // namespace nivalune
