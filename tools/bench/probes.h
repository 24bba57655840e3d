#pragma once

#include <string>
#include <vector>

namespace nivalune {

// Each probe wants a process of its own, so that its loads are first ones and the memory is its
// own.
using Figures = std::vector<double>;

// The scenes other than levels.
std::vector<std::string> VisitNames();

// `name` is one of those or a level's number. Milliseconds of the first load, a later one and an
// immediate reload, and of the median, 99th percentile and longest frame; then the most draw calls
// and the peak megabytes.
Figures ProbeVisit(const std::string& name);
// The frame figures, draw calls and peak megabytes over a script of tests/journeys/.
Figures ProbeJourney(std::string_view name);
// The megabytes on the title after each hundred of 1,000 scene changes.
Figures ProbeSceneChanges();

}  // namespace nivalune
