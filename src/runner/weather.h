#pragma once

namespace nivalune {

// The rain and mist of a level. Rates are particles a second; the wind is in degrees.
struct Weather {
  int mistMaxParticles = 0;
  int mistEmissionRateMin = 0;
  int mistEmissionRateMax = 0;
  int rainIntensity = 0;
  int windAngle = 0;
};

}  // namespace nivalune
