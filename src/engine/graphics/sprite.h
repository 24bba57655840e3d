#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"

namespace nivalune {

class Texture;

// Pictures are measured in the pixels of a 720 x 1280 screen.
inline constexpr float kPixelsPerUnit = 128;

// The margins that a nine-slice picture does not stretch.
struct Border {
  float left = 0, top = 0, right = 0, bottom = 0;
};

// One picture of the index.
struct SpriteInfo {
  std::string name;
  const Texture* texture = nullptr;
  Rect uv{{0, 0}, {1, 1}};  // Its place in the texture, as fractions from the bottom left.
  Vec2 size;                // In pixels, like the border.
  Vec2 pivot{0.5f, 0.5f};   // Fractions from the bottom left.
  Border border{};
};

// A handle to a picture, as cheap as a pointer and good for as long as the game runs. The default
// one is "no picture" and draws nothing.
class Sprite {
 public:
  Sprite() = default;
  explicit Sprite(const SpriteInfo& info) : info_(&info) {}

  explicit operator bool() const { return info_ != nullptr; }
  bool operator==(const Sprite&) const = default;
  const SpriteInfo* operator->() const { return info_; }

  std::string_view name() const { return info_ ? info_->name : std::string_view(); }
  Vec2 PixelSize() const { return info_ ? info_->size : Vec2{}; }
  Vec2 WorldSize() const { return PixelSize() / kPixelsPerUnit; }
  // Where it lies when drawn `size` large with its pivot at zero.
  Rect AroundPivot(Vec2 size) const {
    const Vec2 min = info_ ? -size.Scaled(info_->pivot) : size / -2;
    return {min, min + size};
  }

 private:
  const SpriteInfo* info_ = nullptr;
};

// The running game's pictures, by "Folder/name". See SpriteLibrary.
Sprite FindSprite(std::string_view name);
bool HasSprite(std::string_view name);
std::vector<Sprite> SpritesIn(std::string_view folder);
std::vector<Sprite> SpriteFrames(std::string_view stem);

}  // namespace nivalune
