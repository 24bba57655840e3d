#include "engine/graphics/texture_cache.h"

#include <algorithm>

namespace nivalune {
namespace {

constexpr std::size_t kMainMemoryBudget = 40 << 20;
constexpr std::size_t kCardBudget = 256 << 20;
// Texels to a screen pixel. The gap between the two lets a picture pulse without being read again.
constexpr float kHalvedFrom = 1.8f;
constexpr float kWholeBelow = 1.3f;

void Whiten(Bitmap& bitmap) {
  for (Pixel& pixel : bitmap.pixels) pixel = {255, 255, 255, pixel.a};
}

}  // namespace

TextureCache::TextureCache(RenderDevice& device)
    : TextureCache(device, device.HasOwnMemory() ? kCardBudget : kMainMemoryBudget) {}

TextureCache::~TextureCache() {
  for (const DeviceTexture handle : replaced_) device_.DestroyTexture(handle);
  for (const auto& [key, entry] : entries_) device_.DestroyTexture(entry.loaded.handle);
}

LoadedTexture TextureCache::Use(const Texture& texture, bool silhouette, float texelsPerPixel) {
  const std::uint64_t key = texture.id() * 2 + silhouette;
  auto found = entries_.find(key);
  if (found != entries_.end() && found->second.halved && texelsPerPixel < kWholeBelow) {
    replaced_.push_back(found->second.loaded.handle);
    bytes_ -= found->second.bytes;
    entries_.erase(found);
    found = entries_.end();
  }
  if (found == entries_.end()) {
    const bool halved =
        !device_.HasOwnMemory() && !texture.path().empty() && texelsPerPixel >= kHalvedFrom;
    found = entries_.emplace(key, Upload(texture, silhouette, halved)).first;
  }
  Entry& entry = found->second;
  if (entry.revision != texture.revision()) Refresh(entry, texture, silhouette);
  entry.lastUsed = frame_;
  return entry.loaded;
}

void TextureCache::EndFrame() {
  for (const DeviceTexture handle : replaced_) device_.DestroyTexture(handle);
  replaced_.clear();
  Evict(0);
  ++frame_;
}

TextureCache::Entry TextureCache::Upload(const Texture& texture, bool silhouette, bool halved) {
  const std::size_t bytes = sizeof(Pixel) * texture.width() * texture.height() / (halved ? 4 : 1);
  Evict(bytes);
  Bitmap bitmap = texture.path().empty() ? texture.bitmap() : Bitmap::Load(texture.path());
  LoadedTexture loaded;
  if (halved) {
    bitmap = bitmap.Halved();
    loaded.extent = {texture.width() / (2.f * bitmap.width),
                     texture.height() / (2.f * bitmap.height)};
  }
  if (silhouette) Whiten(bitmap);
  loaded.handle = device_.CreateTexture(std::move(bitmap), texture.shrinkable());
  bytes_ += bytes;
  return {loaded, halved, bytes, texture.revision(), frame_};
}

void TextureCache::Refresh(Entry& entry, const Texture& texture, bool silhouette) {
  const auto [first, end] = texture.RowsChangedSince(entry.revision);
  Bitmap rows(texture.width(), end - first);
  std::copy_n(&texture.bitmap().At(0, first), rows.pixels.size(), rows.pixels.begin());
  if (silhouette) Whiten(rows);
  device_.ReplaceRows(entry.loaded.handle, first, std::move(rows));
  entry.revision = texture.revision();
}

void TextureCache::Evict(std::size_t roomWanted) {
  while (!entries_.empty()) {
    const auto oldest = std::ranges::min_element(
        entries_, {}, [](const auto& keyed) { return keyed.second.lastUsed; });
    const int framesKept =
        bytes_ + roomWanted > budget_ ? kFramesKeptOverBudget : kFramesKeptAtMost;
    if (frame_ - oldest->second.lastUsed <= framesKept) return;
    device_.DestroyTexture(oldest->second.loaded.handle);
    bytes_ -= oldest->second.bytes;
    entries_.erase(oldest);
  }
}

}  // namespace nivalune
