#pragma once

namespace nivalune {

class LeadRunner;

// Starts the story script and the storm of the lead runner's level, where it has them. They begin
// before the level has opened, so each waits for `readyToStart`.
void StartLevelScripts(LeadRunner& lead);

}  // namespace nivalune
