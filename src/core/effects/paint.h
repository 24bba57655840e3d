#pragma once

#include "engine/math/color.h"

namespace nivalune {

class Object;

// The colour of the object's text, image or sprite, whichever it has.
Color& PaintOf(Object& object);

// How far a change that began at that game time has come: 1 or more once it is over.
float ProgressSince(double startTime, float duration);

}  // namespace nivalune
