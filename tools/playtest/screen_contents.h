#pragma once

#include <string>
#include <vector>

namespace nivalune {

// Both list in the order drawn, and count what is only scrolled out of sight.

// Every shown text as it reads, without its tags.
std::vector<std::string> ShownTexts();
// The buttons, toggles and drop-downs that would react now: interactable and not covered.
std::vector<std::string> PressableNames();

}  // namespace nivalune
