/*
 * Gives effects one way to reach an object's colour, where a Graphic wins over a SpriteRenderer,
 * and one measure of elapsed time.
 */
#include "core/effects/paint.h"

#include "engine/engine.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/widget.h"

namespace nivalune {

Color& PaintOf(Object& object) {
  if (Graphic* graphic = object.Get<Graphic>()) return graphic->color;
  return object.Need<SpriteRenderer>().color;
}

float ProgressSince(double startTime, float duration) {
  // A duration of 0 or less counts as over, which also avoids dividing by zero.
  return duration > 0 ? static_cast<float>(engine().clock.time() - startTime) / duration : 1;
}

}  // namespace nivalune
