#include "engine/graphics/texture_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/texture_file.h"

namespace nivalune {
namespace {

constexpr std::size_t kMainMemoryBudget = 40 << 20;
constexpr std::size_t kCardBudget = 256 << 20;
constexpr std::size_t kBytesAheadPerFrame = 512 << 10;
// A frame that needs this much that is new shows another place.
constexpr std::size_t kBytesOfACut = 6 << 20;
// Texels to a screen pixel. A level is chosen for having at least kSharp, but one that is held
// already serves over a wider range, which lets a picture pulse without being read again.
constexpr float kSharp = 0.9f;
constexpr float kBlurredBelow = 0.78f;
constexpr float kJaggedAbove = 2.7f;
// While a larger copy is read, a smaller one stands in for it if it is no blurrier than this.
constexpr float kBlurredAtWorst = 0.45f;
// A new page this large is worth showing from its next level at first.
constexpr std::size_t kStoodInFrom = 4 << 20;
// A level that has far more than it needs is held shrunk, in steps of a quarter of an octave, but
// with a texel to a pixel at least. That is worth its work only for large pages.
constexpr int kShrinkSteps = 4;
constexpr float kShrunkTo = 1;
constexpr std::size_t kShrunkFrom = 1 << 20;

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
  const Key key = KeyFor(texture, silhouette, texelsPerPixel, need);
  const bool seenBefore = HeldBefore(key);
  Entry& entry = EntryFor(texture, key);
  entry.lastWanted = frame_;
  if (need != Need::kNow || Finished(entry) || !standIns) {
    if (need != Need::kSoon) entry.lastDrawn = frame_;
    return entry.handle;
  }
  // Rather than hold up the frame, a picture that grows or shrinks past its copy shows that copy,
  // a little blurred or jagged, while the one that it wants is read ahead; and so does a large
  // page that is new, from its next level if that is fit to be kept: a scene comes in sooner.
  Entry* standIn = FinishedStandIn(texture, key, texelsPerPixel);
  const Key next{key.texture, silhouette, key.level + 1};
  if (!standIn && !seenBefore && entry.bytes >= kStoodInFrom && next.level < Texture::kLevels &&
      texelsPerPixel / Reduction(texture, next) >= kBlurredBelow) {
    standIn = &EntryFor(texture, next);
  }
  Entry& shown = standIn ? *standIn : entry;
  shown.lastWanted = shown.lastDrawn = frame_;
  return shown.handle;
}

bool TextureCache::HeldBefore(const Key& key) const {
  for (auto held = entries_.lower_bound({key.texture, key.silhouette, 0});
       held != entries_.end() && held->first < Key{key.texture, key.silhouette, Texture::kLevels};
       ++held) {
    if (held->second.firstWanted < frame_) return true;
  }
  return false;
}

TextureCache::Entry& TextureCache::EntryFor(const Texture& texture, const Key& key) {
  auto found = entries_.find(key);
  if (found == entries_.end()) {
    const std::size_t bytes = sizeof(Pixel) * Width(texture, key) * Height(texture, key);
    found = entries_.emplace(key, Entry{&texture, bytes, 0, frame_}).first;
    bytes_ += bytes;
  }
  return found->second;
}

TextureCache::Entry* TextureCache::FinishedStandIn(const Texture& texture, const Key& wanted,
                                                   float texelsPerPixel) {
  Entry* smaller = nullptr;
  Entry* larger = nullptr;
  float smallerDensity = kBlurredAtWorst;
  float largerReduction = 0;
  const float wantedReduction = Reduction(texture, wanted);
  for (auto held = entries_.lower_bound({wanted.texture, wanted.silhouette, 0});
       held != entries_.end() &&
       held->first < Key{wanted.texture, wanted.silhouette, Texture::kLevels};
       ++held) {
    Entry& entry = held->second;
    const float reduction = Reduction(texture, held->first);
    if (!Finished(entry)) continue;
    if (reduction > wantedReduction && texelsPerPixel / reduction >= smallerDensity) {
      smaller = &entry;
      smallerDensity = texelsPerPixel / reduction;
    } else if (reduction < wantedReduction && reduction > largerReduction) {
      larger = &entry;
      largerReduction = reduction;
    }
  }
  return smaller ? smaller : larger;
}

void TextureCache::Load() {
  Evict();
  // A frame that has to read pictures at once, as the first of a scene does, reads nothing ahead.
  const bool readingNow = std::ranges::any_of(entries_, [&](const auto& keyed) {
    return keyed.second.lastDrawn == frame_ && !Finished(keyed.second);
  });
  std::size_t readAhead = readingNow ? kBytesAheadPerFrame : 0;
  for (auto& [key, entry] : entries_) {
    const auto due = [&] { return entry.lastDrawn == frame_ || readAhead < kBytesAheadPerFrame; };
    if (!entry.handle && due() && (entry.lastDrawn == frame_ || ReadyToCreate(key, entry))) {
      Create(key, entry);
      // Making a texture ahead costs as much as reading half a megabyte: it is this frame's share.
      if (entry.lastDrawn != frame_) readAhead = kBytesAheadPerFrame;
    }
    while (entry.unread && due()) readAhead += ReadBand(key, entry);
    if (entry.lastDrawn == frame_ && entry.texture->path().empty()) CopyChangedRows(key, entry);
  }
  ++frame_;
}

TextureCache::Key TextureCache::KeyFor(const Texture& texture, bool silhouette,
                                       float texelsPerPixel, Need need) const {
  if (device_.HasOwnMemory() || texture.path().empty()) return {texture.id(), silhouette, 0};
  const auto density = [&](const Key& key) { return texelsPerPixel / Reduction(texture, key); };
  bool growing = false;
  for (auto held = entries_.lower_bound({texture.id(), silhouette, 0});
       held != entries_.end() && held->first < Key{texture.id(), silhouette, Texture::kLevels};
       ++held) {
    const float heldDensity = density(held->first);
    if (heldDensity >= kBlurredBelow && heldDensity <= kJaggedAbove) return held->first;
    growing = growing || heldDensity < kBlurredBelow;
  }
  Key key{texture.id(), silhouette, 0};
  while (key.level + 1 < Texture::kLevels &&
         density({key.texture, silhouette, key.level + 1}) >= kSharp) {
    ++key.level;
  }
  // Shrinking costs a frame that needs the page at once too much. And a picture that has outgrown
  // its copy is likely to grow on, and would soon outgrow a shrunk one.
  if (need != Need::kSoon || growing ||
      sizeof(Pixel) * texture.width(key.level) * texture.height(key.level) < kShrunkFrom)
    return key;
  while (key.shrink + 1 < kShrinkSteps &&
         density({key.texture, silhouette, key.level, key.shrink + 1}) >= kShrunkTo) {
    ++key.shrink;
  }
  return key;
}

float TextureCache::Reduction(const Texture& texture, const Key& key) {
  return texture.Reduction(key.level) * std::exp2(static_cast<float>(key.shrink) / kShrinkSteps);
}

int TextureCache::Width(const Texture& texture, const Key& key) {
  return static_cast<int>(std::ceil(texture.width() / Reduction(texture, key)));
}

int TextureCache::Height(const Texture& texture, const Key& key) {
  return static_cast<int>(std::ceil(texture.height() / Reduction(texture, key)));
}

bool TextureCache::ReadyToCreate(const Key& key, const Entry& entry) {
  return device_.ReadyToCreate(Width(*entry.texture, key), Height(*entry.texture, key));
}

void TextureCache::Create(const Key& key, Entry& entry) {
  const Texture& texture = *entry.texture;
  const int width = Width(texture, key), height = Height(texture, key);
  entry.handle = device_.CreateTexture(width, height);
  if (!texture.path().empty()) {
    entry.unread = std::make_unique<TextureFile>(texture, key.level, width, height);
  }
}

std::size_t TextureCache::ReadBand(const Key& key, Entry& entry) {
  const int firstRow = entry.unread->nextRow();
  const std::size_t work = entry.unread->ReadBand(band_);
  SendBand(key, entry, firstRow);
  if (entry.unread->done()) {
    entry.unread.reset();
    if (entry.texture->shrinkable()) device_.AddReducedCopies(entry.handle);
  }
  return work;
}

void TextureCache::CopyChangedRows(const Key& key, Entry& entry) {
  const Texture& texture = *entry.texture;
  if (entry.revision == texture.revision()) return;
  for (const auto& [first, end] : texture.RowsChangedSince(entry.revision)) {
    for (int row = first; row < end; row += TextureFile::kBandRows) {
      band_.Resize(texture.width(), std::min(TextureFile::kBandRows, end - row));
      texture.ReadRows(row, band_);
      SendBand(key, entry, row);
    }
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
