#pragma once

// What the scripts of the runners need in the Run scene, on the levels that need it.

namespace nivalune {

class Object;
class RunManager;

void AddVillain(Object& scene, int level);
// The clock of time travel, Vada and his moonlight, and the show of level 24.
void AddStoryPanels(Object& canvas, RunManager& run, int level);

}  // namespace nivalune
