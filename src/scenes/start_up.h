#pragma once

namespace nivalune {

// Gives a new engine the game's scenes and long-lived objects, and asks for the first scene.
void StartGame();

}  // namespace nivalune
