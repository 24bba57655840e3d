#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace nivalune {

// One object of a map, or the map's own properties. Lengths are world units with y up. Every fault
// is a FatalError that names the level, the object and what is wrong.
class MapObject {
 public:
  std::string type;
  std::string name;

  bool IsPoint() const { return area_.Size() == Vec2{}; }
  // Fails for a point.
  Rect Area() const;
  // For a point, both are the point.
  Vec2 Centre() const { return area_.Centre(); }
  Vec2 Feet() const { return {area_.Centre().x, area_.min.y}; }

  // A property that no builder has read is a fault, so read each one whatever the others say.
  // Without a fallback the property must be there.
  bool Has(std::string_view property) const;
  float Float(std::string_view property) const;
  float Float(std::string_view property, float fallback) const;
  int Int(std::string_view property) const;
  int Int(std::string_view property, int fallback) const;
  bool Bool(std::string_view property, bool fallback = false) const;
  std::string Text(std::string_view property) const;
  std::string Text(std::string_view property, std::string_view fallback) const;
  // "#rrggbb" or "#aarrggbb".
  Color Tint(std::string_view property, Color fallback = kWhite) const;
  // The position of its value among `choices`; 0 when it is not there.
  int Choice(std::string_view property, std::initializer_list<std::string_view> choices) const;

  void FailOnUnreadProperty() const;
  [[noreturn]] void Fail(std::string_view fault) const;

 private:
  friend class MapReader;

  struct Property {
    std::string name;
    std::string value;
    mutable bool read = false;
  };

  template <class Number>
  Number Parsed(std::string_view property, std::string_view expected) const;

  std::string where_;
  Rect area_;
  std::vector<Property> properties_;
};

// A level's file, read but not yet built.
struct LevelMap {
  int number = 0;
  MapObject settings;
  // In the file's order.
  std::vector<MapObject> objects;

  static LevelMap Parse(int number, std::string_view text);
  // From assets/levels/, unless the file has been replaced.
  static LevelMap Load(int number);
};

// Whether LevelMap::Load has a file for it.
bool LevelExists(int number);
// For the rest of this game, level `number` is read from `file`: for fixtures and drafts.
void ReplaceLevelFile(int number, std::filesystem::path file);

}  // namespace nivalune
