#pragma once

#include "scenes/kit/place.h"

namespace nivalune {

class CollectionController;
class Tip;

// The orders of the canvases. The top bar lies between the panels and the tips.
inline constexpr int kHubPanelOrder = 50;
inline constexpr int kHubTipOrder = 150;
inline constexpr int kSecretOrder = 300;
inline constexpr int kCutInOrder = 310;

// The scenes "Girls" and "Shop". The first builds the hub only once: it outlives the scene.
void BuildHubScene(Object& scene);
void BuildShopScene(Object& scene);

// Templates of lasting objects.
void BuildMoeCutin(Object& canvas);
void BuildSecretPanel(Object& canvas);

// The pieces of the hub.
void BuildReel(Object& slot, int girlID);
void BuildDoor(Object& slot, int girlID);
void BuildGirl(Object& slot, int girlID);
void AddStoryPanels(Object& canvas, CollectionController& hub);
void AddSidePanels(Object& canvas, CollectionController& hub);
// Hidden. Its parent must fill the screen.
Tip& AddTip(Parent parent, std::string name);

}  // namespace nivalune
