#pragma once

namespace nivalune {

class Object;

// Templates for Object::Spawn, in world space. Each draws at the order given.

// Hidden. Every showing launches a salvo in front of the main camera.
void BuildFireworks(Object& fireworks, int order);
// Hidden. Showing it plays one puff, after which it hides itself.
void BuildPopSmoke(Object& puff, int order);
// A petal that falls slowly; push it through its Ballistic, or add a SingleSakura to throw it.
void BuildPetal(Object& petal, int order);

}  // namespace nivalune
