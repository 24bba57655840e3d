#pragma once

#include <optional>

#include "engine/scene/object.h"

// Small moves that both battles use.

namespace nivalune {

class Text;

// Where the left mouse button or the first finger came down in this frame, unless on a control.
std::optional<Vec2> PressOnStage();
// Whether a widget's rectangle lies under that point of the screen.
bool Covers(Object& widget, Vec2 screenPoint);

// Fades a widget with all that is below it.
void FadeBranch(Object& widget, float from, float to, float seconds);
inline void FadeAway(Object& widget, float seconds = 1) { FadeBranch(widget, 1, 0, seconds); }
// Stops the text's blinking, which would bring it back, and starts its FadeText over that time.
void FadeOutWords(Text& words, float seconds);

// Straight there at that many units a second.
Routine Glide(Object& mover, Vec2 target, float speed, float degreesPerSecond = 0);
// How a beaten enemy leaves: spinning, straight down to that height.
Routine DropSpinning(Object& loser, float toY);

}  // namespace nivalune
