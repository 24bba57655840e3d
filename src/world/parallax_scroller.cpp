/*
 * Moves a texture's offset each frame by the runner's actual horizontal velocity, so the layer
 * halts when she is blocked and reverses when she goes left.
 */
#include "world/parallax_scroller.h"

#include "engine/engine.h"
#include "engine/graphics/scrolling_texture.h"
#include "engine/physics/body.h"
#include "runner/ichika.h"
#include "runner/zorine.h"

namespace nivalune {

void ParallaxScroller::OnCreate() { ren_ = object().Need<ScrollingTexture>(); }

void ParallaxScroller::OnFrame() {
  const Runner* runner = Followed();
  if (!runner) return;
  const float pace = runner->rb->velocity.x / kRunSpeed;
  // Repeat wraps the offset at one picture width: 0.95 + 0.1 becomes 0.05.
  ren_->offset.x = Repeat(ren_->offset.x + engine().clock.delta() * speed * pace, 1);
}

const Runner* ParallaxScroller::Followed() const { return Zorine::instance; }
const Runner* ParallaxScrollerIchika::Followed() const { return Ichika::instance; }

}  // namespace nivalune
