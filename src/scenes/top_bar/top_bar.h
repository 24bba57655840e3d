#pragma once

#include "scenes/kit/place.h"

namespace nivalune {

class TopBar;
class UIManager;

// Canvases of a lower order lie under the top bar.
inline constexpr int kTopBarOrder = 100;
// Down to the tips of its lace.
inline constexpr float kTopBarHeight = 132;

// The template of the lasting object "TopUI".
void BuildTopBar(Object& topUI);

// The marathon's and the final level's displays, and the run's item counter.
void AddRunHud(Object& panel, UIManager& bar);

// The bag and its help, opened by the bar's bag buttons.
void AddBag(Object& topUI, Object& panel, TopBar& bar);

// Why progress is not being saved, while it is not, in a pill `top` pixels below the top.
void AddSaveTroubleNotice(Object& parent, float top);
// On the first title of a game run, that an unreadable save was kept under another name.
void AddSetAsideNotice(Object& parent, float top);

// One of the three places for buttons, counted from the right.
constexpr Place TopBarSlot(int slot) { return {-57 - 88 * slot, -47, 84, 84, Align::kTopRight}; }

}  // namespace nivalune
