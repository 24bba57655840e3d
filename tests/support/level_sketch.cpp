/*
 * Turns a short sketch into the XML of a level map, one object a line. ObjectFrom sorts a line's
 * words into type, numbers, name and properties.
 */
#include "support/level_sketch.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>
#include <vector>

namespace nivalune {
namespace {

// One unit in a sketch is 100 pixels in the map.
constexpr float kMapPixels = 100;

std::string ObjectFrom(const std::string& line, int id) {
  std::istringstream words(line);
  std::string type, name, properties;
  // A blank line gives no object but still uses up an id.
  if (!(words >> type)) return "";
  std::vector<float> numbers;
  for (std::string word; words >> word;) {
    const size_t equals = word.find('=');
    if (equals == word.npos) {
      numbers.push_back(std::stof(word) * kMapPixels);
    } else if (word.starts_with("name=")) {
      name = word.substr(equals + 1);
    } else {
      properties += fmt::format(R"(<property name="{}" value="{}"/>)", word.substr(0, equals),
                                word.substr(equals + 1));
    }
  }
  // A point has only two numbers, so its width and height become 0.
  numbers.resize(4);
  // The map's y runs downwards from the top edge: "ground -6 -5 40 1" gets y = 500 - 100 = 400.
  return fmt::format(R"(<object id="{}" type="{}" name="{}" x="{}" y="{}" width="{}" height="{}">)"
                     "<properties>{}</properties></object>\n",
                     id, type, name, numbers[0], -numbers[1] - numbers[3], numbers[2], numbers[3],
                     properties);
}

}  // namespace

std::string MapFromSketch(std::string_view sketch) {
  std::string text(sketch);
  std::ranges::replace(text, ';', '\n');
  std::istringstream lines(text);
  std::string objects;
  int id = 0;
  for (std::string line; std::getline(lines, line);) objects += ObjectFrom(line, ++id);
  return "<map><objectgroup>\n" + objects + "</objectgroup></map>\n";
}

}  // namespace nivalune
