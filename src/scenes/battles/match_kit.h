#pragma once

#include "adventures/match/match.h"
#include "engine/animation/animator.h"
#include "scenes/kit/kit.h"

// The looks that the two battles share.

namespace nivalune {

// A node inside which lengths are units of that many pixels, as the battles' rules count them.
Object& AddStage(Parent parent, std::string name, Vec2 position, float unit = kPixelsPerUnit);
// Back to pixels, inside something of that scale on a stage.
Object& AddPixelNode(Parent parent, std::string name, float parentScale = 1);
// Shows its frames in that picture.
Animator& Animate(Image& picture);

// The tail's pivot lies at `tail`, and `tailRotation` turns it from pointing down.
void AddTauntBubble(Parent parent, Match& match, const Place& place, const Place& tail,
                    float tailRotation);
BoostBox AddBoostBox(Parent parent, std::string name, const Place& place, int kneeHighID,
                     int accessoryID, std::string footer);
// The result, the forfeit and help buttons, and the help panel.
void AddMatchOverlay(Parent canvas, Match& match, const Place& forfeit, const Place& help);

}  // namespace nivalune
