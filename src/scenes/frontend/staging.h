#pragma once

#include <functional>
#include <string>

#include "scenes/kit/kit.h"

namespace nivalune {

// Stagecraft for the title screen and the cut-scenes.

class ScrollingObject;
class ScrollingObject2;

// Poses a widget in every frame, by the game time since it was shown.
void Moves(Parent widget, std::function<void(Object&, float seconds)> pose);
void Bobs(Parent widget, float height, float period = 3);
// Eases to its place from that far away.
void Arrives(Parent widget, Vec2 from, float seconds);
// Crosses the screen again and again, starting from its place.
void Crosses(Parent widget, float pixelsPerSecond, float span = 1400);
// Loops the numbered pictures of `stem`.
void Plays(Image& image, const std::string& stem, float framesPerSecond);

// A picture with its own pivot at a point counted from `anchor`. A negative scale mirrors it.
Image& AddActor(Parent parent, const std::string& picture, Vec2 at, float scale = 1,
                Align anchor = Align::kBottom);
Image& AddGlow(Parent parent, const Place& place, Color color);
void AddRays(Parent parent, const Place& place, Color color);
// A strip of land along the bottom, passing at that speed.
void AddLand(Parent parent, const std::string& picture, float pixelsPerSecond = 0,
             Color tint = kWhite);
// Twinkles in the upper part of the parent.
void AddTwinkles(Parent parent, int count = 14);
void AddFallingPetals(Parent parent, int count = 12);
// The starry sky, and the sweep that moves it: a ScrollingObject, which holds it at the height 0,
// or a ScrollingObject2, which keeps the height that it is given.
template <class Sweep = ScrollingObject>
Sweep& AddNightSky(Parent canvas);

}  // namespace nivalune
