/*
 * Describes the three opponents as data and decides the order in which one lays his cards. The
 * match picks an entry by number, reads its lines, music and prizes as it goes, and calls
 * PlayOrder once, before the deal.
 */
#include "adventures/card_battle/opponents.h"

#include <algorithm>

#include "core/tables/ids.h"

namespace nivalune {
namespace {

// The figures are rising limits on a single draw, not shares. With 699 and 849, the extra life has
// a span of 150. The last limit is the highest draw, so the ribbon takes whatever is left.
constexpr PrizeTable Prizes(int gold, int life, int kneeHighs) {
  return {gold,
          {{{life, kItemExtraLife},
            {kneeHighs, kItemRibbonKneeHigh},
            {kHighestPrizeDraw, kItemLuckyRibbon}}}};
}

}  // namespace

// The groups of lines are indexed by MatchPhase: the start, a trick he wins, one he loses, then
// the match won and lost.
const std::array<Opponent, 3> kOpponents = {{
    {.title = "VS. Stoney McStone Face",
     .music = Track::insertPepto,
     .bubblePosition = {-0.34f, 2.1f},
     .habit = std::nullopt,
     .gold = 5000,
     .prizes = Prizes(699, 849, 924),
     .lines = {{"Don't be scared now, little girl.", "Stoney gonna owney you missy!",
                "Ready to rock, ready to roll, 3, 2, 1, STONEY!"},
               {"Now what honey?", "Hurts don't it?", "Oh yeah."},
               {"Lucky girl huh?", "Oh, scary!", "Pfff. Luckster."},
               {"You are a phoney! No-one beats Stoney!", "Down you go, down the gurgler!",
                "That's right, owned by a stone!"},
               {"Nooooo!", "Oh crud!", "Oh, the shame!"}}},
    {.title = "VS. Loko",
     .music = Track::powerPuzzle,
     .bubblePosition = {-0.34f, 2.0f},
     .habit = Hand{2, 1, 0},
     .gold = 3000,
     .prizes = Prizes(899, 949, 974),
     .lines = {{"Time to kick ass!", "You going down missy!",
                "Loko gonna take you for a ride missy."},
               {"Yup, that happened.", "I'm liking it, I'm liking it.", "Step up missy!"},
               {"Oh, now I'm scared!", "Steady on missy!", "Wow, getting lucky huh?"},
               {"That's right girl, you lost!", "Yep, weak as ever!", "You got steamrolled girl!"},
               {"Grrrrrrr.", "Wow, just wow.", "Ouch, beaten by a girl."}}},
    {.title = "VS. Billy",
     .music = Track::mindBender,
     .bubblePosition = {-0.34f, 2.4f},
     .habit = Hand{0, 2, 1},
     .gold = 4000,
     .prizes = Prizes(799, 899, 949),
     .lines = {{"Ah, finally, a worthwhile opponent.", "Hmmm, you really think you can beat Billy?",
                "Your chances of winning are slim."},
               {"Owned.", "Try harder.", "Too easy."},
               {"Lady luck, huh?", "Wow, some people!", "Are you kidding me?"},
               {"Forget the rest, Billy's the best!", "As predicted, another 2nd place for you!",
                "Wooden spoon for you eh?"},
               {"Now this wasn't supposed to happen.", "Oh the shame.", "Hmmph. Unreal luck."}}},
}};

// A habit lists places in the hand sorted from weakest to strongest. Dealt {30, 5, 41}, sorted to
// {5, 30, 41}, Loko's {2, 1, 0} lays 41, 30, 5, and Billy's {0, 2, 1} lays 5, 41, 30. Stoney has
// none and plays the cards as dealt.
Hand Opponent::PlayOrder(Hand dealt, Random& random) const {
  // One time in ten he forgets his habit.
  if (!habit || random.Int(0, 9) == 5) return dealt;
  // Sorts a copy, as the hand is passed by value.
  std::ranges::sort(dealt);
  return {dealt[(*habit)[0]], dealt[(*habit)[1]], dealt[(*habit)[2]]};
}

}  // namespace nivalune
