#pragma once

#include <optional>

#include "engine/math/affine.h"
#include "engine/scene/behaviour.h"

namespace nivalune {

class Painter;

enum class DrawSpace {
  kWorld,    // In the world, for every camera that sees its layer.
  kScreen,   // In screen pixels, but sorted among the things of the cameras that see its layer.
  kOverlay,  // In screen pixels, once, over what all cameras have drawn.
};

// Something that is drawn while it runs: by order, then from far (high z) to near, then in the
// order in which the objects were made.
class Drawable : public Behaviour {
 public:
  Drawable();
  ~Drawable() override;

  int order = 0;
  DrawSpace space = DrawSpace::kWorld;

  // What it covers in its object's space. Without bounds it is never culled.
  virtual std::optional<Rect> LocalBounds() const { return std::nullopt; }
  // `view` leads from its DrawSpace to the screen, and the painter starts with view * DrawnMatrix.
  // A headless game calls this only for screenshots, so no rule may depend on it.
  virtual void Draw(Painter& painter, const Affine& view) = 0;

  // Whether a camera sees it now.
  bool InView() const;

 protected:
  // Whether its object's behaviours hear OnCameIntoView and OnLeftEveryView.
  bool reportsVisibility_ = false;

 private:
  friend class Graphics;

  std::size_t slot_ = 0;
  bool reportedInView_ = false;
};

}  // namespace nivalune
