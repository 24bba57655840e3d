#pragma once

namespace nivalune {

class LeadRunner;
class RunManager;

// Readies the runners, the cameras, the weather and the script for the level that has been built,
// and opens it: on its title, or on the game-over or continue screen.
void SetupLevel(RunManager& run, LeadRunner& lead);
// The same for a marathon's next level, into which she runs on from where she is.
void SetupChainedLevel(RunManager& run, LeadRunner& lead);

}  // namespace nivalune
