#pragma once

namespace nivalune {

// A lost or abandoned battle costs a life, or the girl when there is none to pay with. True when
// she was captured. The caller saves.
bool PayForLostBattle(int girlID);

}  // namespace nivalune
