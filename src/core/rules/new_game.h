#pragma once

#include "core/save/game_data.h"

namespace nivalune {

// The record of a new game: Ichika is free and every other slot is a locked door.
GameData NewGameData(DateTime now, bool touchDevice);

// Brings a record made by an older version of the game up to date.
void MigrateGameData(GameData& gd);

}  // namespace nivalune
