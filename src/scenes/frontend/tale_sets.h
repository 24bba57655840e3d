#pragma once

#include "scenes/frontend/staging.h"

namespace nivalune {

// The pages of the cut-scenes, and the sets that more than one of them uses.

class CutScene;
class MoonCutScene;

// The height at which figures stand on a strip of land.
inline constexpr float kGround = 372;
// Of a page or a caption, unless a script says otherwise.
inline constexpr float kFadeSeconds = 0.9f;

// The canvas of a cut-scene, with the night that shows between its pages.
Object& AddTheatre(Object& scene);
// A hidden group that a script can fade.
Object& AddFaded(Parent parent, std::string name, float seconds = kFadeSeconds);
// A faded group with a set, on which the view closes in slowly, and the words under it.
Object& AddPage(Parent canvas, std::string name, const Template& set, std::string words = "");
// Returns the plate that the words stand on.
Object& AddCaption(Parent parent, std::string words);
// A hidden caption that a script can fade: its plate and its words each have a FadeText.
Object& AddFadedCaption(Parent parent, std::string words);
void AddMoon(Parent canvas, MoonCutScene& script);
// Infinity in the whirl of time, as the script's villain.
void SetVillain(Object& set, CutScene& script, const char* picture, const char* desktopPicture);

void AddSky(Object& set, const char* picture);
void AddWhirl(Object& set);
// The town and its tower. The hands turn at that many degrees a second.
void AddTown(Object& set, float handSpeed, Color tint = kWhite);
void AddCastle(Object& set);
// Zorine and Ichika under the cherry trees, as on the title screen.
void AddHilltop(Object& set);
// Zorine and Ichika at a run, with the meadow going by.
void AddRunners(Object& set, const char* sky);
// Rows of doors, each with a girl in it.
void AddDoors(Object& set, bool open);
void AddFriends(Object& set, float y);

}  // namespace nivalune
