#pragma once

#include <string>

#include "adventures/chest/valuable_paper.h"
#include "scenes/kit/place.h"

namespace nivalune {

class AdventureEventManager;

// The scene "AdventureEvent".
void BuildChestScene(Object& scene);
// Hidden: the hub's alphabet, a canvas of its own.
Object& AddAlphabetPanel(Parent hubCanvas);

// The pieces, all hidden.
void AddZones(Object& canvas, AdventureEventManager& chest);
void AddRain(Object& canvas, AdventureEventManager& chest);
void AddPreview(Object& canvas, AdventureEventManager& chest);
void AddTelevision(Object& canvas, AdventureEventManager& chest);
Object& AddLoveLetter(Parent parent, const Place& place, AdventureEventManager& chest);
ValuablePaper AddValuablePaper(Parent parent, const Place& place);

// A hidden group whose FadeCanvasGroup fades it out.
Object& AddVanishing(Parent parent, std::string name, const Place& place, float seconds);

}  // namespace nivalune
