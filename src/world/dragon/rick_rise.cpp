// Level 59: up to the castle in the sky, and farewell.
#include "core/audio/music_manager.h"
#include "world/dragon/dragon_scripts.h"

namespace nivalune {
namespace {

// Four positions of his, then one of hers, 285 - 280 = 5 beyond the point where he drops her off.
constexpr float kRisePoint = 28;
constexpr float kLevelOffPoint = 140;
constexpr float kTalkPoint = 155;
constexpr float kDropOffPoint = 280;
constexpr float kZorineSlowDownPoint = 285;

// Ends by closing the bubble. The drop-off is not awaited until all of these lines are done, so
// longer holds here can delay it past x 280.
Routine Farewell() {
  co_await Say(kZadov, "Nice one!", {.typing = kShortTypeTime, .hold = 1.5});
  co_await Say(kZadov, "OK, we're approaching the castle...", {.typing = kTypeTime, .hold = 3});
  co_await Say(kHeroine, "Castle?", {.typing = kShortTypeTime, .hold = 1.5});
  co_await Say(kZadov, "Yeah, a castle in the sky!", {.typing = kTypeTime, .hold = 3});
  co_await Say(kZadov, "There's a key near the entrance - ", {.hold = 3});
  co_await Say(kZadov, "but that's the last key I know of.", {.hold = 3});
  co_await Say(kHeroine, "So this is it then?", {.hold = 2.4});
  co_await Say(kZadov, "For now, but i'll be back!", {.hold = 2.5});
  co_await Say(kHeroine, "I appreciate everything!", {.typing = kShortTypeTime, .hold = 2});
  co_await Say(kZadov, "Ha, no worries!", {.hold = 2});
  co_await Say(kZadov, "Sayonara!", {.hold = 1.5});
  co_await Say(kHeroine, "Farewell Zadov!", {.hold = 1.5});
  HideBubble();
}

}  // namespace

Routine RickRise(RunDragon& zadov) {
  co_await LevelOpened();
  co_await Say(kZadov, "Ready to rise?", {.typing = kShortTypeTime, .delay = 5, .hold = 2});
  co_await Say(kHeroine, "Er, ready!", {.hold = 2});
  co_await Say(kZadov, "Here we go!", {.hold = 2});
  HideBubble();

  co_await zadov.Reaches(kRisePoint);
  // Gives him a slow, steady climb that lasts from x 28 to 140. The script has to end it itself,
  // by setting the speed to 0 before he cruises at 24.
  zadov.verticalSpeed = 1.1f;

  co_await zadov.ReachesWithRunner(kLevelOffPoint);
  zadov.verticalSpeed = 0;
  zadov.Cruise(24);
  // The change of music is not awaited and runs on while the script waits for the talk.
  MusicManager::instance->CrossFadeTo(Track::overAncientWaters, 2);

  co_await zadov.ReachesWithRunner(kTalkPoint);
  co_await Farewell();

  co_await zadov.Reaches(kDropOffPoint);
  // Raises his altitude by 30 - 24 = 6 for the departure, together with the upward speed set
  // below.
  zadov.cruiseAltitude = 30;
  zadov.Fly(kFlyOff);
  zadov.verticalSpeed = 2.2f;

  // From here on her own position counts, as he is on his way; she returns to running speed once
  // she has landed beyond the drop-off.
  co_await RunnerReaches(kZorineSlowDownPoint);
  SetRunnersSpeed(kRunSpeed);
}

}  // namespace nivalune
