#pragma once

// What the Run scene shows over the level. Each builder wires its widgets to the manager.

namespace nivalune {

class LevelClear;
class Object;
class RunManager;

// The tip, the date, the light and the two halves of the screen.
void AddOverlays(Object& canvas, RunManager& run);
// The titles and signs of the start, and with them the clear.
void AddTitlePanel(Object& canvas, RunManager& run);
void AddClearWidgets(Object& titlePanel, LevelClear& clear);
void AddGameOverPanel(Object& canvas, RunManager& run);
// The fades into the scene and out of it.
void AddCurtains(Object& canvas, RunManager& run);

}  // namespace nivalune
