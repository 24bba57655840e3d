#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/graphics/sprite_library.h"
#include "engine/math/affine.h"
#include "engine/system.h"

namespace nivalune {

class Camera;
class Drawable;
class Painter;
class RenderDevice;
class Window;

// Knows the game's cameras and drawables: reports what comes into view and draws each frame.
class Graphics : public System {
 public:
  Graphics();
  ~Graphics() override;

  SpriteLibrary& sprites();

  // Every frame is drawn on this device from now on. With none, as at first, nothing is drawn.
  void SetDevice(RenderDevice* device);
  // Draws the game as it stands, without a display.
  Bitmap Screenshot();

  void BeginFrame() override;
  void ReportVisibility() override;
  void Draw() override;
  void SceneUnloaded() override;

 private:
  friend class Camera;
  friend class Drawable;

  struct View {
    const Camera* camera;
    Rect world;
  };
  struct Queued {
    int order;
    float z;
    std::uint64_t serial;
    Drawable* drawable;
    Affine matrix;
  };

  void Add(Drawable& drawable);
  void Remove(Drawable& drawable);
  // Of the running cameras, in drawing order.
  const std::vector<View>& Views();
  static bool Seen(const Drawable& drawable, const std::vector<View>& views);
  void Render(Painter& painter);
  // What that camera sees, or with none the overlays.
  void RenderPass(Painter& painter, const Camera* camera);

  SpriteLibrary sprites_;
  bool indexRead_ = false;
  std::vector<Camera*> cameras_;
  std::vector<Drawable*> drawables_;
  std::vector<View> views_;
  std::vector<Queued> queue_;
  std::vector<Drawable*> changed_;
  std::unique_ptr<Painter> painter_;
  std::unique_ptr<Window> offscreen_;
  std::unique_ptr<Painter> offscreenPainter_;
};

Graphics& graphics();

// The picture's size.
Vec2 ScreenPixels();

}  // namespace nivalune
