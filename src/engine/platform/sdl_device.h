#pragma once

#include <vector>

#include "engine/graphics/render_device.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace nivalune {

// Draws through an SDL renderer, which it does not own.
class SdlDevice : public RenderDevice {
 public:
  explicit SdlDevice(SDL_Renderer* renderer);

  // Blackens the whole output and confines drawing to `picture`.
  void BeginFrame(const PixelRect& picture);
  Bitmap ReadPicture();

  bool HasOwnMemory() const override { return onGraphicsCard_; }
  DeviceTexture CreateTexture(Bitmap bitmap, bool shrinkable) override;
  void ReplaceRows(DeviceTexture texture, int firstRow, Bitmap rows) override;
  void DestroyTexture(DeviceTexture texture) override;
  void Clear(Pixel color) override;
  void DrawQuads(const DrawState& state, std::span<DeviceVertex> corners) override;

 private:
  void AddReducedCopies(SDL_Texture* texture);

  SDL_Renderer* renderer_;
  // With alpha multiplied in, filtering cannot pull the black of clear pixels into an edge. Only
  // the software renderer is unable to blend that way.
  bool premultiplied_;
  bool openGl_;
  bool onGraphicsCard_;
  PixelRect picture_;
  std::vector<int> indices_;
};

}  // namespace nivalune
