#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"

namespace nivalune {

// The baked pictures by name. It reads only their index; the pixels wait until they are drawn.
class SpriteLibrary {
 public:
  // Reads `folder`/index.tsv. Throws std::runtime_error if it is missing or malformed.
  void ReadIndex(const std::string& folder);
  // Adds a picture made in memory, one texel to a pixel.
  Sprite Add(const std::string& name, Bitmap bitmap, Border border = {});

  // An unknown name gives no picture, is reported on the error stream and is kept in missing().
  Sprite Find(std::string_view name);
  bool Has(std::string_view name) const { return sprites_.contains(name); }
  // The pictures directly in a folder, numbers in their names counting by value: 2 before 10.
  std::vector<Sprite> InFolder(std::string_view folder);
  // The pictures named `stem` and a number, in order: "Run/coin" gives coin0, coin1, ...
  std::vector<Sprite> Frames(std::string_view stem);

  const std::set<std::string>& missing() const { return missing_; }

 private:
  bool ReadLine(const std::string& folder, std::string_view line);
  std::vector<Sprite> StartingWith(const std::string& prefix,
                                   bool (*wanted)(std::string_view rest));
  void ReportMissing(const std::string& name);

  std::map<std::string, SpriteInfo, std::less<>> sprites_;
  std::map<std::string, Texture, std::less<>> textures_;
  std::set<std::string> missing_;
};

}  // namespace nivalune
