// Level 75: Ichika meets Zadov, who lifts her to the castle's east end.
#include "core/audio/music_manager.h"
#include "world/dragon/dragon_scripts.h"

namespace nivalune {
namespace {

// In rising order, as the script awaits them one after another; a point moved past its neighbour
// would upset the sequence of climb, talk and descent.
constexpr float kRisePoint = 105;
constexpr float kLevelOffPoint = 130;
constexpr float kTalkPoint = 135;
constexpr float kChangeMusicPoint = 159;
constexpr float kFlyDownPoint = 175;
constexpr float kSpeedOffPoint = 194;

Routine Introductions() {
  co_await Say(kIchika, "Woah! Are you a dragon?", {.delay = 4, .hold = 3});
  co_await Say(kZadov, "Why, yes I am. The name's Zadov. Nice to meet you!",
               {.typing = kLongTypeTime, .hold = 4.5});
  co_await Say(kIchika, "I'm Ichika! Great catch Zadov! Aw!", {.typing = kTypeTime, .hold = 3});
  co_await Say(kZadov, "Super bounce Ichika! Hehe.", {.typing = kLongTypeTime, .hold = 4});
  co_await Say(kZadov, "...Say, you wanna be friends?", {.typing = kTypeTime, .hold = 3});
  co_await Say(kIchika, "Sure thing! Aw!", {.typing = kShortTypeTime, .hold = 2});
  co_await Say(kZadov, "Cool! ...Whatcha doing out here anyway?",
               {.typing = kLongTypeTime, .hold = 4});
  co_await Say(kIchika, "Looking for a missing blue haired girl...", {.hold = 3.8});
  co_await Say(kIchika, "You haven't seen one around have you?", {.hold = 4});
  co_await Say(kZadov, "Hmmm, entering a castle in the sky last I saw...", {.hold = 4});
  co_await Say(kZadov, "You want a ride there?", {.typing = kShortTypeTime, .hold = 3});
  co_await Say(kIchika, "Yeah, let's check it out!", {.hold = 3});
  co_await Say(kZadov, "Hang on then. Here we go!", {.hold = 3});
  HideBubble();
}

// Counts her as aboard when she is alive, at most kNear ahead of him and at most 1 below him. With
// equal x, an offset of -1 in height still passes and -1.5 does not. The runner is looked up
// afresh on each call.
bool IsAboard(const RunDragon& zadov) {
  const Vec2 offset = LeadRunner::present->Position() - zadov.Position();
  return !LeadRunner::present->dead && offset.x <= RunDragon::kNear && offset.y >= -1;
}

}  // namespace

Routine FatefulEncounterTails(RunDragon& zadov) {
  co_await LevelOpenedAndSettled();
  co_await Introductions();

  co_await zadov.Reaches(kRisePoint);
  zadov.SpeedUp();
  // Lifts him from x 105 until the level-off point at 130, where the speed is set back to 0 before
  // he is told to cruise at 31. Without that reset the climb would have no end in this script.
  zadov.verticalSpeed = 6.6f;

  co_await zadov.ReachesWithRunner(kLevelOffPoint);
  zadov.verticalSpeed = 0;
  zadov.Cruise(31);
  zadov.SlowDown(0.5f);

  co_await zadov.Reaches(kTalkPoint);
  // Holds the hint about the jump back until she is there to hear it, so a runner who is dead or
  // has fallen below him does not miss it.
  co_await When([&] { return IsAboard(zadov); });
  co_await Say(kZadov, "East end of the castle's ahead - ", {.typing = kTypeTime, .hold = 2.5});
  co_await Say(kZadov, "jump for it!", {.typing = kShortTypeTime, .hold = 2});
  zadov.Duck();
  co_await Say(kIchika, "Got it!", {.hold = 1.5});
  HideBubble();

  co_await zadov.ReachesWithRunner(kChangeMusicPoint);
  // Started but not awaited, so the script is already waiting for the next point while the music
  // changes.
  MusicManager::instance->CrossFadeTo(Track::bustlingAncientCity, 2);

  co_await zadov.ReachesWithRunner(kFlyDownPoint);
  // Takes him 31 - 27.75 = 3.25 below the height he has cruised at since the level-off point.
  zadov.cruiseAltitude = 27.75f;

  co_await zadov.Reaches(kSpeedOffPoint);
  zadov.Fly(kCruise);
}

}  // namespace nivalune
