/*
 * Equips objects as templates for fireworks, a puff of smoke and a falling petal. Each builder
 * adds the picture and the behaviours that move or time it, drawn at the order given. Fireworks
 * and smoke are hidden before anything is added to them, and events in their clips call back into
 * their behaviours to end the show.
 */
#include "scenes/particles.h"

#include "core/effects/ballistic.h"
#include "core/effects/fades.h"
#include "core/effects/fireworks.h"
#include "core/effects/puffs.h"
#include "engine/animation/animator.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/sprite_renderer.h"

namespace nivalune {
namespace {

constexpr Color kPetalPink = Color::Hex(0xFFB7D5);

// Shows the rocket, and then a burst, whose pictures are one quarter of it.
class FireworkLook : public SpriteRenderer {
 public:
  explicit FireworkLook(int drawOrder) : SpriteRenderer("Fireworks/rocket", drawOrder) {}

  // Doubled because a burst is four quarters set around the origin, and so reaches twice as far as
  // its sprite.
  std::optional<Rect> LocalBounds() const override {
    return Rect::Around({}, sprite.WorldSize() * 2);
  }

  void Draw(Painter& painter, const Affine& view) override {
    constexpr Affine kQuarterTurn{{0, 1}, {-1, 0}, {}};
    // Each pass turns the painter by another 90 degrees, so a burst is drawn at 0, 90, 180 and
    // 270. The rocket is whole and needs one pass.
    for (int copies = sprite == rocket_ ? 1 : 4; copies > 0; --copies) {
      SpriteRenderer::Draw(painter, view);
      painter.SetTransform(painter.transform() * kQuarterTurn);
    }
  }

 private:
  // Copied after the base class has set its sprite, this tells the rocket from the burst frames
  // that replace it.
  const Sprite rocket_ = sprite;
};

void BuildRocket(Object& rocket, int order) {
  // Added to the sky, its pure colours glow instead of lying on it like paint.
  rocket.Add<FireworkLook>(order).additive = true;
  // Light enough for the bursts to fill the upper half of the view.
  rocket.Add<Ballistic>().mass = 0.62f;
  // Starts disabled, or the rocket would fade as it sets off.
  rocket.Add<FadeOutSprite>(0.2f).SetEnabled(false);
  rocket.Add<SingleFirework>();
  const auto fadeOut = [](Object& self) { self.Need<SingleFirework>().FadeOut(); };
  rocket.Add<Animator>()
      .AddClip("burst", {.frames = SpriteFrames("Fireworks/burst"),
                         .framesPerSecond = 15,
                         .loop = false,
                         .events = {{0.65f, fadeOut}}})
      .SetEnabled(false);
}

}  // namespace

void BuildFireworks(Object& fireworks, int order) {
  fireworks.Hide();
  // The order is captured by value, since rockets are built after this function has returned.
  fireworks.Add<Fireworks>([order](Object& rocket) { BuildRocket(rocket, order); });
}

void BuildPopSmoke(Object& puff, int order) {
  puff.Hide();
  const std::vector<Sprite> frames = SpriteFrames("Prop/smoke");
  const auto hide = [](Object& self) { self.Need<PopSmoke>().DisablePopSmoke(); };
  // Needs at least one frame, as front() of an empty vector is undefined.
  puff.Add<SpriteRenderer>(frames.front(), order);
  puff.Add<Animator>()
      .AddClip("pop", {.frames = frames,
                       .framesPerSecond = 16,
                       .loop = false,
                       .events = {{ClipEvent::kAtEnd, hide}}})
      .OnTrigger(PopSmoke::kTrigger, "pop");
  puff.Add<PopSmoke>();
}

void BuildPetal(Object& petal, int order) {
  SpriteRenderer& picture = petal.Add<SpriteRenderer>("Ui/petal", order);
  picture.color = kPetalPink;
  // Scales both sides by one factor, so the petal is 0.3 high and keeps its shape: 0.4 by 0.6
  // becomes 0.2 by 0.3.
  picture.size = picture.sprite.WorldSize() * (0.3f / picture.sprite.WorldSize().y);
  Ballistic& flight = petal.Add<Ballistic>();
  flight.gravityScale = 0.1f;
  flight.drag = 0.6f;
}

}  // namespace nivalune
