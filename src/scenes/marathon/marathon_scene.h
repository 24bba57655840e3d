/*
 * Declares the call that builds the marathon screen in a scene.
 */
#pragma once

namespace nivalune {

class Object;

void BuildMarathonScene(Object& scene);

}  // namespace nivalune
