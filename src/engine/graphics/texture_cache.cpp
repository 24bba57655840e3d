#include "engine/graphics/texture_cache.h"

#include <algorithm>

#include "engine/graphics/texture_file.h"

namespace nivalune {
namespace {

constexpr std::size_t kMainMemoryBudget = 40 << 20;
constexpr std::size_t kCardBudget = 256 << 20;
constexpr std::size_t kBytesAheadPerFrame = 1 << 20;
// A frame that needs this much that is new shows another place.
constexpr std::size_t kBytesOfACut = 6 << 20;
// Texels to a screen pixel. A level is chosen for having at least kSharp, but one that is held
// already serves over a wider range, which lets a picture pulse without being read again.
constexpr float kSharp = 0.9f;
constexpr float kBlurredBelow = 0.78f;
constexpr float kJaggedAbove = 2.7f;

}  // namespace

TextureCache::TextureCache(RenderDevice& device)
    : TextureCache(device, device.HasOwnMemory() ? kCardBudget : kMainMemoryBudget) {}

TextureCache::TextureCache(RenderDevice& device, std::size_t budget)
    : device_(device), budget_(budget) {}

TextureCache::~TextureCache() {
  for (const auto& [key, entry] : entries_) {
    if (entry.handle) device_.DestroyTexture(entry.handle);
  }
}

const DeviceTexture& TextureCache::Want(const Texture& texture, bool silhouette,
                                        float texelsPerPixel, Need need) {
  const Key key{texture.id(), silhouette, LevelFor(texture, silhouette, texelsPerPixel)};
  auto found = entries_.find(key);
  if (found == entries_.end()) {
    const std::size_t bytes = sizeof(Pixel) * texture.width(key.level) * texture.height(key.level);
    found = entries_.emplace(key, Entry{&texture, bytes}).first;
    bytes_ += bytes;
  }
  Entry& entry = found->second;
  entry.lastWanted = frame_;
  if (need == Need::kNow) entry.lastDrawn = frame_;
  return entry.handle;
}

void TextureCache::Load() {
  Evict();
  std::size_t readAhead = 0;
  for (auto& [key, entry] : entries_) {
    const auto due = [&] { return entry.lastDrawn == frame_ || readAhead < kBytesAheadPerFrame; };
    if (!entry.handle && due()) Create(key, entry);
    while (entry.unread && due()) readAhead += ReadBand(key, entry);
    if (entry.lastDrawn == frame_ && entry.texture->path().empty()) CopyChangedRows(key, entry);
  }
  ++frame_;
}

int TextureCache::LevelFor(const Texture& texture, bool silhouette, float texelsPerPixel) const {
  if (device_.HasOwnMemory() || texture.path().empty()) return 0;
  const auto density = [&](int level) { return texelsPerPixel / texture.Reduction(level); };
  for (auto held = entries_.lower_bound({texture.id(), silhouette, 0});
       held != entries_.end() && held->first < Key{texture.id(), silhouette, Texture::kLevels};
       ++held) {
    const int level = held->first.level;
    if (density(level) >= kBlurredBelow && density(level) <= kJaggedAbove) return level;
  }
  int level = 0;
  while (level + 1 < Texture::kLevels && density(level + 1) >= kSharp) ++level;
  return level;
}

void TextureCache::Create(const Key& key, Entry& entry) {
  const Texture& texture = *entry.texture;
  entry.handle = device_.CreateTexture(texture.width(key.level), texture.height(key.level));
  if (!texture.path().empty()) entry.unread = std::make_unique<TextureFile>(texture, key.level);
}

std::size_t TextureCache::ReadBand(const Key& key, Entry& entry) {
  const int firstRow = entry.unread->nextRow();
  entry.unread->ReadBand(band_);
  SendBand(key, entry, firstRow);
  if (entry.unread->done()) {
    entry.unread.reset();
    if (entry.texture->shrinkable()) device_.AddReducedCopies(entry.handle);
  }
  return band_.pixels.size() * sizeof(Pixel);
}

void TextureCache::CopyChangedRows(const Key& key, Entry& entry) {
  const Texture& texture = *entry.texture;
  if (entry.revision == texture.revision()) return;
  const auto [first, end] = texture.RowsChangedSince(entry.revision);
  for (int row = first; row < end; row += TextureFile::kBandRows) {
    band_.Resize(texture.width(), std::min(TextureFile::kBandRows, end - row));
    const Pixel* pixels = &texture.bitmap().At(0, row);
    std::transform(pixels, pixels + band_.pixels.size(), band_.pixels.begin(), Premultiplied);
    SendBand(key, entry, row);
  }
  entry.revision = texture.revision();
}

void TextureCache::SendBand(const Key& key, const Entry& entry, int firstRow) {
  if (key.silhouette) {
    for (Pixel& pixel : band_.pixels) pixel = {pixel.a, pixel.a, pixel.a, pixel.a};
  }
  device_.ReplaceRows(entry.handle, firstRow, band_);
}

void TextureCache::Evict() {
  // After a cut, what has just left the screen makes room at once for what replaces it.
  std::size_t arriving = 0;
  for (const auto& [key, entry] : entries_) {
    if (!entry.handle && entry.lastDrawn == frame_) arriving += entry.bytes;
  }
  if (arriving >= kBytesOfACut) {
    for (auto& [key, entry] : entries_) {
      if (entry.lastDrawn == frame_ - 1 && entry.lastWanted < frame_) {
        entry.lastWanted -= kFramesKeptOverBudget;
      }
    }
  }

  while (!entries_.empty()) {
    const auto oldest = std::ranges::min_element(
        entries_, {}, [](const auto& keyed) { return keyed.second.lastWanted; });
    const Entry& entry = oldest->second;
    const int framesKept = bytes_ > budget_ ? kFramesKeptOverBudget : kFramesKeptAtMost;
    if (frame_ - entry.lastWanted <= framesKept) return;
    if (entry.handle) device_.DestroyTexture(entry.handle);
    bytes_ -= entry.bytes;
    entries_.erase(oldest);
  }
}

}  // namespace nivalune
