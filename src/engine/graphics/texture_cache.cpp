#include "engine/graphics/texture_cache.h"

#include <algorithm>

namespace nivalune {
namespace {

void Whiten(Bitmap& bitmap) {
  for (Pixel& pixel : bitmap.pixels) pixel = {255, 255, 255, pixel.a};
}

}  // namespace

TextureCache::~TextureCache() {
  for (const auto& [key, entry] : entries_) device_.DestroyTexture(entry.handle);
}

DeviceTexture TextureCache::Use(const Texture& texture, bool silhouette) {
  const std::uint64_t key = texture.id() * 2 + silhouette;
  auto found = entries_.find(key);
  if (found == entries_.end()) found = entries_.emplace(key, Upload(texture, silhouette)).first;
  Entry& entry = found->second;
  if (entry.revision != texture.revision()) Refresh(entry, texture, silhouette);
  entry.lastUsed = frame_;
  return entry.handle;
}

void TextureCache::EndFrame() {
  Evict(0);
  ++frame_;
}

TextureCache::Entry TextureCache::Upload(const Texture& texture, bool silhouette) {
  const std::size_t bytes = sizeof(Pixel) * texture.width() * texture.height();
  Evict(bytes);
  Bitmap bitmap = texture.path().empty() ? texture.bitmap() : Bitmap::Load(texture.path());
  if (silhouette) Whiten(bitmap);
  const DeviceTexture handle = device_.CreateTexture(std::move(bitmap), texture.shrinkable());
  bytes_ += bytes;
  return {handle, bytes, texture.revision(), frame_};
}

void TextureCache::Refresh(Entry& entry, const Texture& texture, bool silhouette) {
  const auto [first, end] = texture.RowsChangedSince(entry.revision);
  Bitmap rows(texture.width(), end - first);
  std::copy_n(&texture.bitmap().At(0, first), rows.pixels.size(), rows.pixels.begin());
  if (silhouette) Whiten(rows);
  device_.ReplaceRows(entry.handle, first, std::move(rows));
  entry.revision = texture.revision();
}

void TextureCache::Evict(std::size_t roomWanted) {
  while (!entries_.empty()) {
    const auto oldest = std::ranges::min_element(
        entries_, {}, [](const auto& keyed) { return keyed.second.lastUsed; });
    const int framesKept =
        bytes_ + roomWanted > budget_ ? kFramesKeptOverBudget : kFramesKeptAtMost;
    if (frame_ - oldest->second.lastUsed <= framesKept) return;
    device_.DestroyTexture(oldest->second.handle);
    bytes_ -= oldest->second.bytes;
    entries_.erase(oldest);
  }
}

}  // namespace nivalune
