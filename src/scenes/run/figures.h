#pragma once

#include <string_view>

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"

// The looks of the runners and of what they carry. Each function gives an object a SpriteRenderer,
// and an Animator where the picture moves; bodies and colliders are the caller's.

namespace nivalune {

inline constexpr int kOrderItem = 1;
inline constexpr int kOrderPlatform = 2;
inline constexpr int kOrderEnemy = 3;
inline constexpr int kOrderRunner = 5;
inline constexpr int kOrderSparks = 9;

enum class Heroine { kZorine, kIchika };

// Faces right from her feet, in the pose of the animator's "action". It needs no Runner, so it
// also serves for a figure that only stands or rides.
void DressRunner(Object& object, Heroine who, int order = kOrderRunner);
void DressAngel(Object& object, Heroine who, int order = kOrderRunner);
// Stands on its origin, 0.75 high, in a glow. For a gold door show "Prop/keyYellow" instead.
void DressKey(Object& object, int level);
inline constexpr Rect kKeyOutline{{-0.17f, 0}, {0.17f, 0.72f}};
// About its middle, 0.8 high.
void DressBow(Object& object, int order = kOrderItem);

// The numbered pictures of a stem such as "Prop/coin", round and round.
Clip Cycle(std::string_view stem, float framesPerSecond);
// Shows them on the object.
Animator& Animate(Object& object, std::string_view stem, float framesPerSecond, int order);
// Shows them once at a point of the world, beside `neighbour`, and leaves nothing behind.
void Flourish(Object& neighbour, Vec2 at, std::string_view stem, float scale = 1);

}  // namespace nivalune
