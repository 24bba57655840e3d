#include "scenes/start_up.h"

namespace nivalune {

void StartGame() {}

}  // namespace nivalune
