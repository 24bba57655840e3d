/*
 * Reads a level's .tmx file into a LevelMap: the map's own settings and a MapObject for each
 * object. Load finds the file, preferring a replacement registered for that number, and Parse
 * hands the elements to MapReader, which checks them and converts pixels to units. Builders then
 * ask a MapObject for properties by name. Each read is noted, so that FailOnUnreadProperty can
 * report what nobody asked for.
 */
#include "scenes/run/level_map.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

#include "engine/engine.h"
#include "engine/platform/failure.h"
#include "engine/platform/services.h"
#include "engine/storage/file.h"
#include "engine/storage/xml.h"

namespace nivalune {
namespace {

constexpr float kMapPixelsPerUnit = 100;

struct ReplacedLevels : System {
  std::map<int, std::filesystem::path> files;
};

// The number is padded to three digits, so level 7 is looked up as "007". A replacement is
// returned without a look at the disk; Load finds out whether it can be read.
std::optional<std::filesystem::path> LevelFile(int number) {
  const auto& replaced = engine().Get<ReplacedLevels>().files;
  if (const auto found = replaced.find(number); found != replaced.end()) return found->second;
  return GetServices().resources.Find("levels", fmt::format("{:03}", number), ".tmx");
}

// Takes the whole text or nothing: "1.5x", an empty text and a number too large for the type give
// nullopt, and so does "2.5" for an int. The isfinite test is needed because from_chars accepts
// "inf" and "nan".
template <class Number, class... Base>
std::optional<Number> ToNumber(std::string_view text, Base... base) {
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number, base...);
  if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

// Turns the elements of a map's file into MapObjects.
class MapReader {
 public:
  static MapObject Settings(int level, XmlNode map) {
    MapObject settings;
    // Set before the first check, since Fail puts it in front of its message.
    settings.where_ = fmt::format("Level {}", level);
    if (map.Name() != "map") settings.Fail("the file is not a map");
    if (!map.Descendants("layer").empty()) settings.Fail("only object layers can be used");
    ReadProperties(settings, map);
    return settings;
  }

  static MapObject Entry(int level, XmlNode node) {
    MapObject entry;
    // The editor has called the type "class" in some of its versions.
    entry.type = (node.Attribute("type") ? node.Attribute("type") : node.Attribute("class")).Text();
    entry.name = node.Attribute("name").Text();
    entry.where_ =
        fmt::format("Level {}, object {} ({} at x={} y={})", level, node.Attribute("id").Text(),
                    entry.type, node.Attribute("x").Text(), node.Attribute("y").Text());
    if (!node.Attribute("x") || !node.Attribute("y")) entry.Fail("it has no position");
    if (Pixels(entry, node, "rotation") != 0) entry.Fail("objects cannot be rotated");
    for (XmlNode child : node.Children()) {
      if (child.Name() != "point" && child.Name() != "properties") {
        entry.Fail("only rectangles and points can be used");
      }
    }

    Vec2 corner{Pixels(entry, node, "x"), Pixels(entry, node, "y")};
    // The file gives an object's position without the offsets of its layer and of the groups
    // around it, so they are added on the way up.
    for (XmlNode layer = node.Parent(); layer; layer = layer.Parent()) {
      corner += {Pixels(entry, layer, "offsetx"), Pixels(entry, layer, "offsety")};
    }
    const Vec2 size{Pixels(entry, node, "width"), Pixels(entry, node, "height")};
    // A point has neither width nor height; a size with only one of them is refused.
    if (size != Vec2{} && (size.x <= 0 || size.y <= 0)) entry.Fail("its size is empty");
    // The file's y runs down and the game's runs up, so the lower edge comes from y plus height: y
    // 300 with height 100 gives -4 to -3.
    entry.area_ = {Vec2{corner.x, -(corner.y + size.y)} / kMapPixelsPerUnit,
                   Vec2{corner.x + size.x, -corner.y} / kMapPixelsPerUnit};
    ReadProperties(entry, node);
    return entry;
  }

 private:
  static float Pixels(const MapObject& entry, XmlNode node, const char* name) {
    const XmlAttribute attribute = node.Attribute(name);
    // A missing attribute counts as 0, while one that is there but malformed fails.
    const auto pixels = attribute ? ToNumber<float>(attribute.Text()) : 0;
    if (!pixels) entry.Fail(fmt::format("{} is not a number", name));
    return *pixels;
  }

  static void ReadProperties(MapObject& entry, XmlNode node) {
    for (XmlNode property : node.Child("properties").Children("property")) {
      const std::string name(property.Attribute("name").Text());
      // A lookup would only ever find the first of the two.
      if (entry.Has(name)) entry.Fail(fmt::format("\"{}\" is given twice", name));
      entry.properties_.push_back({name, std::string(property.Attribute("value").Text())});
    }
  }
};

Rect MapObject::Area() const {
  if (IsPoint()) Fail("it must be a rectangle");
  return area_;
}

// Does not count as reading: a property that is only asked after is still reported as unknown.
bool MapObject::Has(std::string_view property) const {
  return std::ranges::find(properties_, property, &Property::name) != properties_.end();
}

std::string MapObject::Text(std::string_view property) const {
  const auto found = std::ranges::find(properties_, property, &Property::name);
  if (found == properties_.end()) Fail(fmt::format("it needs the property \"{}\"", property));
  found->read = true;
  return found->value;
}

std::string MapObject::Text(std::string_view property, std::string_view fallback) const {
  return Has(property) ? Text(property) : std::string(fallback);
}

template <class Number>
Number MapObject::Parsed(std::string_view property, std::string_view expected) const {
  const std::string text = Text(property);
  const auto number = ToNumber<Number>(text);
  if (!number) Fail(fmt::format("\"{}\" must be {}, not \"{}\"", property, expected, text));
  return *number;
}

float MapObject::Float(std::string_view property) const {
  return Parsed<float>(property, "a number");
}

// The fallback stands in for a missing property only; a malformed one still fails.
float MapObject::Float(std::string_view property, float fallback) const {
  return Has(property) ? Float(property) : fallback;
}

int MapObject::Int(std::string_view property) const {
  return Parsed<int>(property, "a whole number");
}

int MapObject::Int(std::string_view property, int fallback) const {
  return Has(property) ? Int(property) : fallback;
}

bool MapObject::Bool(std::string_view property, bool fallback) const {
  return Has(property) ? Choice(property, {"false", "true"}) == 1 : fallback;
}

Color MapObject::Tint(std::string_view property, Color fallback) const {
  if (!Has(property)) return fallback;
  const std::string text = Text(property);
  const bool shaped = text.starts_with('#') && (text.size() == 7 || text.size() == 9);
  const auto value = shaped ? ToNumber<uint32_t>(text.substr(1), 16) : std::nullopt;
  if (!value) Fail(fmt::format("\"{}\" must be a colour, not \"{}\"", property, text));
  // Nine characters put the alpha first: "#80ff0000" gives 128 / 255, about 0.5. With seven the
  // colour is opaque.
  return Color::Hex(*value).WithAlpha(text.size() == 9 ? (*value >> 24) / 255.f : 1);
}

// Returns the position in the list, which is 0, the first choice, when the property is missing.
// Callers compare or cast that index, so reordering a list changes what a map means.
int MapObject::Choice(std::string_view property,
                      std::initializer_list<std::string_view> choices) const {
  const std::string text = Text(property, *choices.begin());
  const auto found = std::ranges::find(choices, text);
  if (found == choices.end()) {
    Fail(fmt::format("\"{}\" must be one of {}, not \"{}\"", property, fmt::join(choices, ", "),
                     text));
  }
  return static_cast<int>(found - choices.begin());
}

// Brings misspelt names to light. A builder that reads a property only in some cases makes it an
// error in the others.
void MapObject::FailOnUnreadProperty() const {
  for (const Property& property : properties_) {
    if (!property.read) Fail(fmt::format("unknown property \"{}\"", property.name));
  }
}

void MapObject::Fail(std::string_view fault) const {
  throw FatalError(fmt::format("{}: {}", where_, fault));
}

LevelMap LevelMap::Parse(int number, std::string_view text) {
  std::string error;
  const auto document = XmlDocument::Parse(text, &error);
  if (!document) throw FatalError(fmt::format("Level {}: {}", number, error));
  LevelMap map{number, MapReader::Settings(number, document->Root()), {}};
  // File order matters to the loader: a parent must be built before the entries that name it.
  for (XmlNode node : document->Root().Descendants("object")) {
    map.objects.push_back(MapReader::Entry(number, node));
  }
  return map;
}

LevelMap LevelMap::Load(int number) {
  const auto file = LevelFile(number);
  const auto text = file ? ReadFile(*file) : std::nullopt;
  if (!text) throw FatalError(fmt::format("Level {}: its file cannot be read", number));
  return Parse(number, *text);
}

bool LevelExists(int number) { return LevelFile(number).has_value(); }

void ReplaceLevelFile(int number, std::filesystem::path file) {
  // Takes effect at the next load of that level; a second call for the same number replaces the
  // first.
  engine().Get<ReplacedLevels>().files[number] = std::move(file);
}

}  // namespace nivalune
