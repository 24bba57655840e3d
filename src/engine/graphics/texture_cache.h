#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/graphics/render_device.h"
#include "engine/graphics/texture.h"

namespace nivalune {

class TextureFile;

// Puts textures on the device when they are wanted and takes them off once they lie unused. Where
// they take up the process's memory, it holds the smallest level that the screen can do justice to.
class TextureCache {
 public:
  // Over the budget, what was not wanted for this long goes, the longest unused first. The wait
  // spares the frames of an animation and things that blink from being read again and again.
  static constexpr int kFramesKeptOverBudget = 120;
  static constexpr int kFramesKeptAtMost = 60 * 120;

  enum class Need {
    kNow,
    kSoon,     // Read a little in each frame, so that no frame is held up.
    kWithNow,  // Not drawn, but read at once in full, with what the frame needs now.
  };

  explicit TextureCache(RenderDevice& device);
  TextureCache(RenderDevice& device, std::size_t budget);
  TextureCache(const TextureCache&) = delete;
  ~TextureCache();

  // With `silhouette`, a white copy that keeps only the alpha. Load fills in the handle, which is
  // good until the next Load. Only a texture with a file may be wanted soon.
  const DeviceTexture& Want(const Texture& texture, bool silhouette, float texelsPerPixel,
                            Need need = Need::kNow);
  // Whether a smaller copy may be shown while the one wanted is read ahead. A still has no later
  // frames to bring that one in.
  bool standIns = true;

  // Ends the frame. Only now, when all that it needs is known, is it plain what may make room.
  void Load();
  // What was drawn so far is unlikely to return soon, so it may make room at once.
  void MarkAllStale() { frame_ += kFramesKeptOverBudget + 1; }

 private:
  struct Key {
    std::uint64_t texture;
    bool silhouette;
    int level;
    int shrink = 0;  // Steps below the file's level, for a picture that lies between two.
    auto operator<=>(const Key&) const = default;
  };
  struct Entry {
    const Texture* texture;  // Sure to exist only in a frame that wants it, or if it has a file.
    std::size_t bytes;
    DeviceTexture handle = 0;
    std::int64_t firstWanted = -1;
    std::int64_t lastWanted = -1;
    std::int64_t lastDrawn = -1;
    int revision = -1;
    std::unique_ptr<TextureFile> unread{};
  };

  static bool Finished(const Entry& entry) { return entry.handle && !entry.unread; }
  // Whether any copy of that texture was held before this frame, read or not. A page that two
  // pictures want in its first frame is new to both.
  bool HeldBefore(const Key& key) const;
  Entry& EntryFor(const Texture& texture, const Key& key);
  // Of the copies of a picture that are held whole, the sharpest with fewer texels than it wants
  // that is not too blurred, or else the smallest with more.
  Entry* FinishedStandIn(const Texture& texture, const Key& wanted, float texelsPerPixel);
  Key KeyFor(const Texture& texture, bool silhouette, float texelsPerPixel, Need need) const;
  static float Reduction(const Texture& texture, const Key& key);
  static int Width(const Texture& texture, const Key& key);
  static int Height(const Texture& texture, const Key& key);
  bool ReadyToCreate(const Key& key, const Entry& entry);
  void Create(const Key& key, Entry& entry);
  // Returns its work, in bytes as TextureFile counts them.
  std::size_t ReadBand(const Key& key, Entry& entry);
  void CopyChangedRows(const Key& key, Entry& entry);
  void SendBand(const Key& key, const Entry& entry, int firstRow);
  void Evict();

  RenderDevice& device_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::int64_t frame_ = 0;
  std::map<Key, Entry> entries_;
  Bitmap band_;
};

}  // namespace nivalune
