#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/graphics/sprite_library.h"
#include "engine/math/affine.h"
#include "engine/system.h"

namespace nivalune {

class Camera;
class Drawable;
class Object;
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

  // Whether it is the turn of that one of a list of things to say what it may come to show. Turns
  // come round twice a second, and never while nothing is drawn.
  bool TurnToForesee(std::size_t index) const;
  // Has the picture read ahead of time, as large as that object would show it.
  void Foresee(Sprite sprite, const Object& object);
  // Whether it could come into sight soon enough to be worth reading ahead.
  bool Near(const Drawable& drawable);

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
  static bool Near(const Drawable& drawable, const std::vector<View>& views);
  // Within `reach` times the narrower side of a view of it, all round.
  static bool Within(const Drawable& drawable, const std::vector<View>& views, float reach);
  void Render(Painter& painter);
  // What that camera sees, or with none the overlays.
  void RenderPass(Painter& painter, const Camera* camera);
  // Reads ahead the pictures of a share of what is out of sight, so that none holds up a frame.
  void RehearseUnseen();
  // Calls `draw` as if that point of the object were in the middle of the screen.
  void Rehearse(const Object& object, Vec2 point,
                const std::function<void(const Affine& view)>& draw);

  SpriteLibrary sprites_;
  bool indexRead_ = false;
  std::size_t framesDrawn_ = 0;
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
