#include "world/wind_fix.h"

#include "engine/graphics/particles.h"
#include "runner/lead_runner.h"

namespace nivalune {

Routine WindFix::SetMist() {
  co_await EndOfFrame();
  if (!LeadRunner::present) co_return;
  const Weather& weather = LeadRunner::present->weather;
  rainPS->style.rate = static_cast<float>(weather.rainIntensity);
  mistPS->style.rate = Spread(weather.mistEmissionRateMin, weather.mistEmissionRateMax);
  mistPS->style.maxParticles = weather.mistMaxParticles;
  // Clockwise: the rain drives against her.
  object().rotation = static_cast<float>(-weather.windAngle);
  // Begun again, they are in full swing from the first picture.
  rainPS->Play();
  mistPS->Play();
}

}  // namespace nivalune
