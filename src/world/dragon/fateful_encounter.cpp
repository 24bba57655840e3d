// Level 55: the heroine and Zadov get to know each other.
#include "world/dragon/dragon_scripts.h"

namespace nivalune {
namespace {

// The points rise in the order the script awaits them. The first three are his positions and the
// fourth is hers.
constexpr float kSpeedUpPoint1 = 125;
constexpr float kTalkPoint = 205;
constexpr float kSpeedUpPoint2 = 258;
constexpr float kZorineSlowDownPoint = 274;
constexpr float kFerryAltitude = -4.5f;

// Each line is awaited, so the next one starts when it has finished. The first alone has a delay,
// which leaves a moment of quiet after the level opens. The bubble is closed explicitly at the
// end.
Routine Introductions() {
  co_await Say(kZadov, "That was some jump back there.", {.delay = 6, .hold = 2.5});
  co_await Say(kZadov, "How'd you know I'd catch you?", {.hold = 3.5});
  co_await Say(kHeroine, "I didn't...", {.typing = kShortTypeTime, .hold = 2});
  co_await Say(kZadov, "...And that's what I admire in a person.",
               {.typing = kTypeTime, .hold = 3.2});
  co_await Say(kZadov, "Courage in the face of adversity.", {.hold = 3});
  co_await Say(kHeroine, "Gotta stop hugging the tree trunk of life -",
               {.typing = kLongTypeTime, .hold = 3.5});
  co_await Say(kHeroine, "and step out on a limb where the fruit is.", {.hold = 3.6});
  co_await Say(kZadov, "You said it girl! No guts, no glory!", {.typing = kTypeTime, .hold = 3});
  co_await Say(kZadov, "...Say, you wanna be friends?", {.hold = 3});
  co_await Say(kHeroine, "Sure! I'd introduce myself now,", {.hold = 2.8});
  co_await Say(kHeroine, "but I can't remember my name.", {.hold = 3});
  co_await Say(kZadov, "That's OK. Mine's Zadov. Nice to meet you.",
               {.typing = kLongTypeTime, .hold = 3.5});
  co_await Say(kHeroine, "Likewise, and thanks again for catching me.", {.hold = 3.5});
  co_await Say(kHeroine, "...So, ah, where are we heading anyway?",
               {.typing = kTypeTime, .hold = 3.4});
  co_await Say(kZadov, "Well, you're after keys aren't you?", {.hold = 3.4});
  co_await Say(kZadov, "I've spotted some around...", {.hold = 2.9});
  co_await Say(kHeroine, "Sounds like a plan!", {.hold = 2.8});
  co_await Say(kZadov, "Hang on then. Here we go!", {.hold = 3});
  HideBubble();
}

}  // namespace

// The introductions are awaited in full before the first point is looked at, so lengthening the
// talk can push the speed-up beyond x 125.
Routine FatefulEncounter(RunDragon& zadov) {
  co_await LevelOpened();
  co_await Introductions();

  co_await zadov.Reaches(kSpeedUpPoint1);
  zadov.SpeedUp();
  // Takes the height he has at this moment as the one to keep, so the ride levels off wherever he
  // happens to be and not at a fixed altitude.
  zadov.Cruise(zadov.Position().y);

  co_await zadov.ReachesWithRunner(kTalkPoint);
  co_await Say(kZadov, "Key's coming up, but so is a block!", {.hold = 3});
  co_await Say(kZadov, "See you soon. Get ready to jump!", {.hold = 3});
  // Also ducks him and has him plan to leave, so it has to come before the fly-off below.
  co_await Acknowledge(zadov, "Got it!");

  co_await zadov.Reaches(kSpeedUpPoint2);
  zadov.Fly(kFlyOff);
  // The bird has to be set on this level's dragon and carry a RadarFlight, as both are used here
  // without a check.
  zadov.ferryBird->Need<RadarFlight>().cruiseAltitude = kFerryAltitude;

  // Waits for her position and not his, because he has flown off by now. She gets her running
  // speed back 274 - 258 = 16 further on than the point where he left.
  co_await RunnerReaches(kZorineSlowDownPoint);
  zadov.Fly(kCruise);
  SetRunnersSpeed(kRunSpeed);
}

}  // namespace nivalune
