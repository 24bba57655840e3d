// Levels 65, 79, 88 and 90, where the girls only talk.
#include "runner/story/scripts.h"

namespace nivalune {

// Ichika may die during the pause, so she is checked just before she speaks. The line is drawn at
// random from three.
Routine ShowTime(LeadRunner& ichika) {
  static constexpr const char* kLines[] = {"Showtime Synergy!", "When the cat's away...",
                                           "It's showtime! Aw!"};
  co_await LevelOpenedAndSettled();
  co_await Pause(2.5);
  if (!ichika.dead) co_await Remark(kIchika, engine().random.Pick(kLines), {.hold = 3});
}

Routine DoubleTrouble(LeadRunner&) {
  static constexpr Exchange kBanter[] = {{"Fancy a jog?", "If you can keep up!"},
                                         {"What's your name?", "Gimme a break!"},
                                         {"Ichika's here! Aw!", "Settle petal."}};
  co_await LevelOpenedAndSettled();
  // Opening and answer are drawn as one pair, so a reply never lands on the wrong question.
  const Exchange banter = engine().random.Pick(kBanter);
  co_await Say(kIchika, banter.opening, {.typing = kShortTypeTime, .delay = 3, .hold = 2.2});
  co_await Remark(kHeroine, banter.answer, {.hold = 2.5});
}

// Say leaves the bubble to the next speaker, and only the closing Remark hides it; a line added at
// the end has to take over that part.
Routine HappyToHelp(LeadRunner&) {
  co_await LevelOpenedAndSettled();
  co_await Say(kIchika, "You OK?", {.typing = kShortTypeTime, .delay = 3, .hold = 1.7});
  co_await Say(kHeroine, "Yeah, thanks to you.", {.hold = 2.5});
  co_await Say(kIchika, "Happy to help! ...Er, fancy a dip!?", {.typing = kTypeTime, .hold = 3});
  co_await Remark(kHeroine, "May as well!", {.typing = kShortTypeTime, .hold = 2.5});
}

// Tied to a place and not to the time since the start: the talk waits until the lead runner is at
// x 128, and the first line adds its own delay of 3.
Routine ApproachingSolomons(LeadRunner&) {
  constexpr float kForestEdge = 128;
  co_await LevelOpenedAndSettled();
  co_await RunnerReaches(kForestEdge);
  co_await Say(kIchika, "Phew, that was one big forest!",
               {.typing = kTypeTime, .delay = 3, .hold = 2.5});
  co_await Say(kHeroine, "Yeah!... Hey, isn't Solomon's around here?", {.hold = 3});
  co_await Say(kIchika, "Just up ahead, should we drop in?", {.hold = 2.5});
  co_await Remark(kHeroine, "May as well!", {.typing = kShortTypeTime, .hold = 1.9});
}

}  // namespace nivalune
