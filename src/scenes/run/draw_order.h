#pragma once

namespace nivalune {

// What lies in front of what in a level. Items, enemies and runners take the orders from -9 to 9.
inline constexpr int kOrderHorizon = -60;
inline constexpr int kOrderFarScenery = -55;
inline constexpr int kOrderCloud = -50;
inline constexpr int kOrderBackWall = -40;
inline constexpr int kOrderWaterfall = -35;
inline constexpr int kOrderDecorBehind = -30;
inline constexpr int kOrderGround = -20;
// Behind all that moves, so that it never hides a hazard.
inline constexpr int kOrderBubble = -10;
inline constexpr int kOrderWater = 12;
inline constexpr int kOrderDecorInFront = 14;
inline constexpr int kOrderWeather = 20;

}  // namespace nivalune
