#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/object.h"
#include "scenes/run/level_map.h"

namespace nivalune {

// A level while it is being built. No behaviour's step runs before the whole level is there.
class LevelBuild {
 public:
  LevelBuild(const LevelMap& map, Object& root);

  const LevelMap& map;
  Object& root;

  // Makes the object for an entry, at `at` in the map's coordinates. It takes the entry's name, or
  // else `name`, and obeys the properties "parent" and "hidden".
  Object& Place(const MapObject& entry, std::string_view name, Vec2 at);
  // Makes the next child of the level's "Items<number>": saves know an item by that position.
  Object& PlaceItem(const MapObject& entry, std::string_view name, Vec2 at);
  // The entry's "theme", or else the level's.
  std::string ThemeOf(const MapObject& entry) const;
  // What the entry's "parent" names, or else the root.
  Object& ParentOf(const MapObject& entry) const;
  // The placed object that a property of the entry names. To refer to a later one, use AtEnd.
  Object& Named(const MapObject& entry, std::string_view property) const;
  // From the map's coordinates to those inside `object`.
  Vec2 Within(const Object& object, Vec2 point) const;

  // Runs once every entry has been built.
  void AtEnd(std::function<void()> finish) { finishers_.push_back(std::move(finish)); }

  // The build's one T, made from the build on first use: for builders that gather their entries.
  template <class T>
  T& Shared() {
    std::shared_ptr<void>& slot = shared_[typeid(T)];
    if (!slot) slot = std::make_shared<T>(*this);
    return *static_cast<T*>(slot.get());
  }

 private:
  friend Object& BuildLevel(Object& parent, const LevelMap& map, Vec2 offset);

  Object& Make(const MapObject& entry, Object& parent, std::string_view name, Vec2 at);
  void Run();

  Object* items_ = nullptr;
  std::map<std::string, Object*, std::less<>> named_;
  std::map<std::type_index, std::shared_ptr<void>> shared_;
  std::vector<std::function<void()>> finishers_;
};

// What a map's objects of one `type` become.
struct ObjectType {
  std::string_view name;
  void (*build)(LevelBuild& level, const MapObject& entry);
};

// Each family of types is a table in a file of its own, declared here and listed in
// level_loader.cpp.
std::span<const ObjectType> PickupAndZoneTypes();
std::span<const ObjectType> PlatformTypes();
std::span<const ObjectType> EnemyTypes();
std::span<const ObjectType> DragonTypes();
std::span<const ObjectType> TerrainTypes();
std::span<const ObjectType> DecorTypes();
std::span<const ObjectType> StoryTypes();

// Builds a level as the child "Level<number>" of `parent`, with its origin at `offset`. A scene
// may hold several. Throws FatalError for a bad file.
Object& BuildLevel(Object& parent, const LevelMap& map, Vec2 offset = {});
Object& BuildLevel(Object& parent, int number, Vec2 offset = {});

}  // namespace nivalune
