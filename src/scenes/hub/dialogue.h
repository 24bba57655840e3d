#pragma once

#include <string>

#include "scenes/kit/kit.h"

// The pieces that the hub's and the shop's talking panels share.

namespace nivalune {

class StoryPanel;

// A hidden group that fills the screen and fades in over that long.
Object& AddFadingPanel(Parent canvas, std::string name, float seconds = 0.8f);

// A panel with the speaker's portrait on its top edge. Its words are returned; "Tap" in them reads
// "Click" where there is a mouse.
Text& AddSpeech(Parent parent, std::string name, const Place& place, int girlID, std::string words);

// Hidden until the panel's delay is over. Space, Return and the gamepad press it too.
LabelledButton AddContinueButton(StoryPanel& panel, const Place& place, std::string text);

}  // namespace nivalune
