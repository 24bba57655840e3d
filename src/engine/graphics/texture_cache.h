#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/graphics/render_device.h"
#include "engine/graphics/texture.h"
#include "engine/math/vec2.h"

namespace nivalune {

// A texture as it lies on the device.
struct LoadedTexture {
  DeviceTexture handle = 0;
  Vec2 extent{1, 1};  // How much of it, from the top left, the picture fills.
};

// Puts textures on the device when they are first drawn and takes them off once they lie unused.
// Where they take up the process's memory, files are halved unless the screen can show more.
class TextureCache {
 public:
  // Over the budget, what was not drawn for this long goes, the longest unused first. The wait
  // spares the frames of an animation and things that blink from being read again and again.
  static constexpr int kFramesKeptOverBudget = 120;
  static constexpr int kFramesKeptAtMost = 60 * 120;

  explicit TextureCache(RenderDevice& device);
  TextureCache(RenderDevice& device, std::size_t budget) : device_(device), budget_(budget) {}
  TextureCache(const TextureCache&) = delete;
  ~TextureCache();

  // With `silhouette`, a white copy that keeps only the alpha.
  LoadedTexture Use(const Texture& texture, bool silhouette, float texelsPerPixel);
  void EndFrame();
  // What was drawn so far is unlikely to return soon, so it may make room at once.
  void MarkAllStale() { frame_ += kFramesKeptOverBudget + 1; }

 private:
  struct Entry {
    LoadedTexture loaded;
    bool halved;
    std::size_t bytes;
    int revision;
    std::int64_t lastUsed;
  };

  Entry Upload(const Texture& texture, bool silhouette, bool halved);
  void Refresh(Entry& entry, const Texture& texture, bool silhouette);
  void Evict(std::size_t roomWanted);

  RenderDevice& device_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::int64_t frame_ = 0;
  std::unordered_map<std::uint64_t, Entry> entries_;
  // Replaced in this frame, whose earlier quads may still draw from them.
  std::vector<DeviceTexture> replaced_;
};

}  // namespace nivalune
