#pragma once

namespace nivalune {

// Half the view's height on a 16:9 screen.
inline constexpr float kViewSize = 5;
// No level's view reaches lower.
inline constexpr float kViewFloor = -kViewSize;
// A tower camera's climb for each unit that its background camera's size shrinks.
inline constexpr float kClimbPerBackdropSize = 7.7f;

// A taller screen shows more above, and just as much across. `ratio` is height over width.
float ViewSizeFor(float ratio);

}  // namespace nivalune
