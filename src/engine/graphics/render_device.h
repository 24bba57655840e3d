#pragma once

#include <cstdint>
#include <span>

#include "engine/graphics/bitmap.h"

namespace nivalune {

// A corner of a quad, in pixels from the picture's top left, as the graphics card wants it.
struct DeviceVertex {
  float x, y;
  Pixel color;
  float u, v;
};

// Whole pixels from the picture's top left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

using DeviceTexture = std::uintptr_t;  // 0 is plain colour.

// Everything that quads must share to go out in one draw call.
struct DrawState {
  DeviceTexture texture = 0;
  bool additive = false;
  PixelRect clip;
  bool operator==(const DrawState&) const = default;
};

// The rasteriser beneath the painter.
class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  // Without a graphics card, textures take up the process's own memory.
  virtual bool HasOwnMemory() const { return false; }

  // Whether a texture of that size can be made without holding up the frame. If not, the device
  // gets ready to, and says so in a later frame.
  virtual bool ReadyToCreate(int /*width*/, int /*height*/) { return true; }
  virtual DeviceTexture CreateTexture(int width, int height) = 0;
  // `rows` has its alpha multiplied in. The device may overwrite it.
  virtual void ReplaceRows(DeviceTexture texture, int firstRow, Bitmap& rows) = 0;
  // For a finished texture that may be drawn far below its size.
  virtual void AddReducedCopies(DeviceTexture) {}
  virtual void DestroyTexture(DeviceTexture texture) = 0;

  virtual void Clear(Pixel color) = 0;
  // Four corners a quad, in order around it. The device may overwrite them.
  virtual void DrawQuads(const DrawState& state, std::span<DeviceVertex> corners) = 0;
};

// Counts what it is given and draws nothing, to measure the engine without a rasteriser.
class CountingDevice : public RenderDevice {
 public:
  DeviceTexture CreateTexture(int, int) override {
    ++liveTextures;
    return ++uploads;
  }
  void ReplaceRows(DeviceTexture, int, Bitmap&) override {}
  void DestroyTexture(DeviceTexture) override { --liveTextures; }
  void Clear(Pixel) override {}
  void DrawQuads(const DrawState&, std::span<DeviceVertex> corners) override {
    ++drawCalls;
    quads += corners.size() / 4;
  }

  std::size_t drawCalls = 0;
  std::size_t quads = 0;
  std::size_t uploads = 0;
  std::size_t liveTextures = 0;
};

}  // namespace nivalune
