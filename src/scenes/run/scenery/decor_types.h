#pragma once

namespace nivalune {

class LevelBuild;

// The band of landscape that the map's own properties ask for.
void BuildHorizon(LevelBuild& level);

}  // namespace nivalune
