#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/render_device.h"
#include "engine/platform/texture_memory.h"

struct SDL_Renderer;

namespace nivalune {

// Draws through an SDL renderer, which it does not own.
class SdlDevice : public RenderDevice {
 public:
  explicit SdlDevice(SDL_Renderer* renderer);

  // Blackens the whole output and confines drawing to `picture`.
  void BeginFrame(const PixelRect& picture);
  Bitmap ReadPicture();

  bool HasOwnMemory() const override { return onGraphicsCard_; }
  bool ReadyToCreate(int width, int height) override;
  DeviceTexture CreateTexture(int width, int height) override;
  void ReplaceRows(DeviceTexture texture, int firstRow, Bitmap& rows) override;
  void AddReducedCopies(DeviceTexture handle) override;
  void DestroyTexture(DeviceTexture texture) override;
  void Clear(Pixel color) override;
  void DrawQuads(const DrawState& state, std::span<DeviceVertex> corners) override;

 private:
  SDL_Renderer* renderer_;
  // With alpha multiplied in, filtering cannot pull the black of clear pixels into an edge. Only
  // the software renderer is unable to blend that way.
  bool premultiplied_;
  bool onGraphicsCard_;
  std::optional<TextureMemory> mainMemory_;  // Absent on a graphics card.
  PixelRect picture_;
  std::vector<int> indices_;
};

}  // namespace nivalune
