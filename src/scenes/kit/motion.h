#pragma once

#include "scenes/kit/place.h"

namespace nivalune {

// Makes a widget spring up from nothing, a little too far and back, each time it is shown.
void PopsIn(Parent widget, float seconds = 0.3f);
// Turns it for as long as it is shown.
void Spins(Parent widget, float degreesPerSecond);

}  // namespace nivalune
