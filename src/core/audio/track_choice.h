#pragma once

#include "core/audio/clips.h"

namespace nivalune {

// The hub's music, which changes as girls are found.
Track ChapterTrack(int girlsFound);
// None for a number that is no level.
Track RunTrack(int level);

}  // namespace nivalune
