/*
 * Keeps two maps, pictures by name and textures by path or name, and hands out Sprites that point
 * into the first. Map entries do not move when others are added, which keeps both those handles
 * and the texture pointers inside SpriteInfo good. ReadIndex and Add fill the maps; Find and the
 * folder and frame searches read them and record in missing_ what they did not find.
 */
#include "engine/graphics/sprite_library.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace nivalune {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::size_t kNumbersPerLine = 16;
// Backdrops and full-screen pictures are never drawn small, so they need no reduced copies.
constexpr float kBackdropPixels = 600;

std::string_view TakeField(std::string_view& line) {
  const std::string_view field = line.substr(0, line.find('\t'));
  // The last field has no tab after it, hence the min. Once the line is used up, each further call
  // gives an empty field.
  line.remove_prefix(std::min(line.size(), field.size() + 1));
  return field;
}

// Pads every number with zeros, so that plain order is natural order.
std::string NaturalKey(std::string_view name) {
  // With ten places "coin2" becomes "coin0000000002" and sorts before "coin0000000010". Longer
  // runs of digits are left as they are.
  constexpr std::size_t kWidth = 10;
  std::string key;
  while (!name.empty()) {
    const std::size_t digits = std::min(name.find_first_not_of(kDigits), name.size());
    if (digits > 0 && digits < kWidth) key.append(kWidth - digits, '0');
    // With no digit in front, one character is copied and the loop goes on.
    const std::size_t taken = std::max<std::size_t>(digits, 1);
    key += name.substr(0, taken);
    name.remove_prefix(taken);
  }
  return key;
}

}  // namespace

void SpriteLibrary::ReadIndex(const std::string& folder) {
  const std::string path = folder + "/index.tsv";
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read the picture index " + path);
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    if (line.empty() || line[0] == '#' || ReadLine(folder, line)) continue;
    throw std::runtime_error(path + ":" + std::to_string(number) + ": malformed line");
  }
}

bool SpriteLibrary::ReadLine(const std::string& folder, std::string_view line) {
  const std::string name(TakeField(line));
  const std::string path = folder + "/" + std::string(TakeField(line));
  std::array<float, kNumbersPerLine> numbers{};
  for (float& number : numbers) {
    const std::string_view field = TakeField(line);
    // An empty field fails too, so a line with too few numbers is malformed.
    if (std::from_chars(field.begin(), field.end(), number).ec != std::errc()) return false;
  }
  const auto [pageWidth, pageHeight, x, y, width, height, logicalWidth, logicalHeight, pivotX,
              pivotY, left, top, right, bottom, repeats, reduction] = numbers;
  if (std::min({pageWidth, pageHeight, logicalWidth, logicalHeight}) <= 0 || reduction < 1)
    return false;

  // A picture that fills its page's width and either repeats or is at least 600 pixels wide counts
  // as a backdrop.
  const bool backdrop = width == pageWidth && (repeats != 0 || logicalWidth >= kBackdropPixels);
  // Pictures on the same page share one texture. The line that names the page first settles its
  // size, reduction and kind; later lines find it there.
  const auto page =
      textures_.try_emplace(path, path, pageWidth, pageHeight, reduction, !backdrop).first;
  // The index counts y from the top, but uv from the bottom. On a page 100 high, a picture at y 10
  // and 20 high gets uv from 0.7 to 0.9.
  sprites_[name] = {.name = name,
                    .texture = &page->second,
                    .uv = {{x / pageWidth, 1 - (y + height) / pageHeight},
                           {(x + width) / pageWidth, 1 - y / pageHeight}},
                    .size = {logicalWidth, logicalHeight},
                    .pivot = {pivotX, pivotY},
                    .border = {left, top, right, bottom}};
  return true;
}

Sprite SpriteLibrary::Add(const std::string& name, Bitmap bitmap, Border border) {
  const Vec2 size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
  // try_emplace would keep an old texture of that name, so it has to go first. The picture's entry
  // is then overwritten in place, and Sprites handed out earlier show the new bitmap.
  textures_.erase(name);
  const Texture& texture = textures_.try_emplace(name, std::move(bitmap)).first->second;
  return Sprite(
      sprites_[name] = {.name = name, .texture = &texture, .size = size, .border = border});
}

Sprite SpriteLibrary::Find(std::string_view name) {
  const auto found = sprites_.find(name);
  if (found != sprites_.end()) return Sprite(found->second);
  ReportMissing(std::string(name));
  return {};
}

std::vector<Sprite> SpriteLibrary::InFolder(std::string_view folder) {
  // For "Run" this takes "Run/coin0" but not "Run/fx/spark".
  return StartingWith(std::string(folder) + "/",
                      [](std::string_view rest) { return rest.find('/') == rest.npos; });
}

std::vector<Sprite> SpriteLibrary::Frames(std::string_view stem) {
  return StartingWith(std::string(stem), [](std::string_view rest) {
    // After "Run/coin" only digits may follow, and at least one: "Run/coin2" fits, "Run/coin" and
    // "Run/coin2b" do not.
    return !rest.empty() && rest.find_first_not_of(kDigits) == rest.npos;
  });
}

std::vector<Sprite> SpriteLibrary::StartingWith(const std::string& prefix,
                                                bool (*wanted)(std::string_view rest)) {
  // "coin1" and "coin01" have the same key; a multimap keeps both.
  std::multimap<std::string, Sprite> ordered;
  // Names with a common prefix stand together in the sorted map, so the search starts at the first
  // and stops after the last.
  for (auto it = sprites_.lower_bound(prefix);
       it != sprites_.end() && it->first.starts_with(prefix); ++it) {
    if (wanted(std::string_view(it->first).substr(prefix.size()))) {
      ordered.emplace(NaturalKey(it->first), it->second);
    }
  }
  if (ordered.empty()) ReportMissing(prefix + "*");
  std::vector<Sprite> found;
  for (const auto& [key, sprite] : ordered) found.push_back(sprite);
  return found;
}

void SpriteLibrary::ReportMissing(const std::string& name) {
  // insert succeeds only the first time, so a name asked for every frame is reported once.
  if (missing_.insert(name).second) std::fprintf(stderr, "MISSING PICTURE: %s\n", name.c_str());
}

}  // namespace nivalune
