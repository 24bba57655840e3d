#pragma once

#include "engine/scene/object.h"
#include "levelshot/survey.h"

namespace nivalune {

// Lays the designer's marks over what `view` shows of a level: the grid and its numbers, the
// runners' paths, start and key, the triggers, and how far the platforms travel.
Object& AddMarks(Object& level, const Survey& survey, const Rect& view, int pixelsPerUnit);

}  // namespace nivalune
