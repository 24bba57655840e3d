#pragma once

#include "scenes/kit/kit.h"

namespace nivalune {

class ExtrasButtons;
class MainMenuManager;

// Each panel is returned hidden. With `extras`, the options also have the buttons of the extras.
Object& AddOptionsPanel(Parent canvas, Action close, ExtrasButtons* extras = nullptr);
Object& AddExtrasPanel(Parent canvas, MainMenuManager& menu);
Object& AddNewsPanel(Parent canvas, MainMenuManager& menu);

}  // namespace nivalune
