#pragma once

#include <string>

namespace nivalune {

class Engine;

struct AppLook {
  const char* title;
  const char* icon;  // A PNG file among the assets.
};

// Opens the window, calls `start` once the screen's size is known, and plays in real time until
// the game quits or the window is closed. Throws FatalError when there is no display.
void RunInWindow(Engine& game, const AppLook& look, void (*start)());

// Shows the line in a message box of the desktop until the player closes it. Where no display can
// be had, it shows nothing.
void ShowOnDesktop(const char* title, const std::string& line);

}  // namespace nivalune
