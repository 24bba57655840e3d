#pragma once

namespace nivalune {

class TopBar;

// The top bar's side of a run: the marathon's status, buttons and clocks.
void HideRunHud(TopBar& bar);
void SetUpRunHud(TopBar& bar);
// Takes the bag off a marathon's screen again once its gems have flown in.
void DeactivateBag();

}  // namespace nivalune
