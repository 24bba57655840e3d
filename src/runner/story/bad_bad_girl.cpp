// Level 91: Infinity swaps the girls between two lanes, mocks them and sends them away.
#include "core/audio/sound_manager.h"
#include "runner/flow/run_manager.h"
#include "runner/story/scripts.h"
#include "runner/story/time_distortion.h"
#include "runner/zorine2.h"
#include "world/villain/run_infinity.h"

namespace nivalune {
namespace {

// Heights, used as the y of a girl's position.
constexpr float kLowLane = -4;
constexpr float kHighLane = -1;

constexpr Exchange kGossip[] = {
    {"She seemed like such a nice girl.", "Things aren't always as they seem..."},
    {"Solomon Infinity ay?", "Well at least we know her full name now..."},
    {"Why she have to go all dark on us?", "Cause she's a bad, bad girl..."}};

constexpr struct {
  const char* text;
  double hold;
} kMockery[] = {{"Bwahahahahahah hahahahah!", 2.2},
                {"But I'm having so much fun!", 2.5},
                {"And the party's only just begun!", 2.5},
                {"Enjoy your trip girls! Bwahaha!", 2.5}};

// Waits for the x, then places both girls outright: at 30 Ichika lands on x = 30 and the heroine
// on 30.2, each at the height given for her lane. Both have to exist, since neither is tested for
// null.
Routine SwapLanesAt(float x, float ichikaLane, float heroineLane) {
  constexpr float kHeroineAhead = 0.2f;
  co_await RunnerReaches(x);
  co_await Flash();
  PlaySound(Sound::swirlDown);
  LeadRunner::present->object().position = {x, ichikaLane};
  Zorine2::instance->object().position = {x + kHeroineAhead, heroineLane};
  co_await Pause(1);
  SetTimeScale(1);
}

}  // namespace

Routine BadBadGirl(LeadRunner& ichika) {
  co_await LevelOpenedAndSettled();
  RunInfinity& infinity = *RunInfinity::instance;
  // An exchange is picked as a whole, so that the answer fits its opening.
  const Exchange gossip = engine().random.Pick(kGossip);
  co_await Say(kIchika, gossip.opening, {.typing = kTypeTime, .delay = 3, .hold = 3});
  co_await Remark(kHeroine, gossip.answer, {.hold = 3.5});
  infinity.Attack();

  // Ichika goes to the high lane here, and the second swap at 73 turns the lanes round. The girls
  // comment on each swap three units further on.
  co_await SwapLanesAt(30, kHighLane, kLowLane);
  co_await RunnerReaches(33);
  co_await Say(kIchika, "What the heck?", {.typing = kShortTypeTime, .hold = 1.7});
  co_await Remark(kHeroine, "Dunno!? Hang in there!", {.hold = 2.1});

  co_await SwapLanesAt(73, kLowLane, kHighLane);
  co_await RunnerReaches(76);
  co_await Say(kIchika, "Not again!?", {.hold = 1.7});
  co_await Remark(kHeroine, "She'll pay!", {.hold = 1.7});

  co_await RunnerReaches(143);
  co_await Say(kHeroine, "Infinity! Surrender now and save the pain!",
               {.typing = kTypeTime, .hold = 3});
  for (const auto& line : kMockery) {
    // Tested before each line, so no new taunt starts once she is dead. Told in full, the four
    // lines are held for 9.7 seconds.
    if (ichika.dead) break;
    co_await Say(kInfinity, line.text, {.hold = line.hold});
  }
  HideBubble();
  co_await WhileDead();

  co_await Flash();
  RunManager::instance->key->Show();
  PlaySound(Sound::swirlDown);
  infinity.Attack();
  FadeOut(infinity.object());
  // None of the fades is awaited, so Infinity and the girls vanish together during the pause that
  // follows.
  for (Runner* girl : RunnersPresent()) FadeOut(girl->object());
  co_await Pause(1);
  SetTimeScale(1);
}

}  // namespace nivalune
