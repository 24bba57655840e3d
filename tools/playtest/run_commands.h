#pragma once

#include "playtest/playtest.h"

namespace nivalune {

// As if the key had gone down since the last physics step. False if no runner jumps by it.
bool PressJumpKey(Key key);

// Runs until a key is taken that no earlier call has waited for. Throws on a death, or after that
// many real seconds.
void WaitForKey(Playtest& playtest, double realSeconds);

}  // namespace nivalune
