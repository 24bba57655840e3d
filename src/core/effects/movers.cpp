/*
 * Moves objects frame by frame on the game clock. One bobs over a screen point that is looked up
 * once at start, and the other slides towards a target fixed at creation.
 */
#include "core/effects/movers.h"

#include "core/game_control.h"
#include "engine/engine.h"
#include "engine/ui/widget_search.h"

namespace nivalune {
namespace {

constexpr float kBounceHeight = 30;
constexpr float kScrollDistance = 500;

}  // namespace

void BouncingText::OnStart() {
  const bool reel = Gd().reelStatus[GirlSlot(kIchikaID)] == kReelStatusReel;
  const Object* slot =
      engine().stage.Find(reel ? "CollectionContainer/Reel1" : "CollectionContainer/Girl1");
  if (slot) basePoint_ = ScreenPosition(*slot);
}

void BouncingText::OnFrame() {
  // At the default speed of 50, the text rises 30 pixels in 0.6 s and is down again at 1.2 s.
  const float lift = PingPong(static_cast<float>(engine().clock.time() * speed), kBounceHeight);
  SetScreenPosition(object(), basePoint_ + Vec2{0, lift});
}

void ScrollCG::OnCreate() {
  const Vec2 way = direction == 90 ? Vec2{1, 0} : direction == 270 ? Vec2{-1, 0} : Vec2{0, 1};
  target_ = object().position + way * kScrollDistance;
}

void ScrollCG::OnFrame() {
  object().position = MoveTowards(object().position, target_, engine().clock.delta() * speed);
}

}  // namespace nivalune
