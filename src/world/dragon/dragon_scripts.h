#pragma once

#include "runner/lead_runner.h"
#include "world/dragon/run_dragon.h"
#include "world/script.h"

// Zadov's scripts, one a level. Their points are x positions: his, unless they say otherwise.

namespace nivalune {

// Past this x on level 54 she is over him.
inline constexpr float kCatchPoint = 140;

Routine FlyingHome(RunDragon& zadov);
Routine FatefulEncounter(RunDragon& zadov);
Routine StartingOut(RunDragon& zadov);
Routine ExploringTogether(RunDragon& zadov);
Routine PunkyZone(RunDragon& zadov);
Routine RickRise(RunDragon& zadov);
Routine GreatCatch(RunDragon& zadov);
Routine FatefulEncounterTails(RunDragon& zadov);
Routine OnAMission(RunDragon& zadov);
Routine LightOfTheWorld(RunDragon& zadov);
Routine TheTrio(RunDragon& zadov);
Routine ZadovAwake(RunDragon& zadov);
Routine ZadovFadesAway(RunDragon& zadov);

// How the rides of levels 56 to 58 begin.
Routine Greet(Exchange greeting);
// She takes his warning, and he gets ready to leave her.
Routine Acknowledge(RunDragon& zadov, const char* answer);
// In slow motion, the runner appears on his back with the bow in her hands.
Routine TeleportIn(Runner& runner, Object& bow);

}  // namespace nivalune
