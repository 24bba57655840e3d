#pragma once

namespace nivalune {

class Object;

// The scene "Run", for the level in `selectedGirlID`.
void BuildRunScene(Object& scene);

}  // namespace nivalune
