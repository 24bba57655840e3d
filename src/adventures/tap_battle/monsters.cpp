/*
 * Holds the fixed data of the tap battle: how each monster moves, hits, talks and pays, and what
 * each of the girl's roles brings. Both tables are read by position, kMonsters by enemyNum and
 * kFighters by role, so their order is part of their meaning. Two small functions turn the data
 * into a payout and into a lookup that copes with any role.
 */
#include "adventures/tap_battle/monsters.h"

#include <algorithm>
#include <cmath>

#include "core/tables/ids.h"

namespace nivalune {
namespace {

constexpr int kGoldPerSecond = 100;

// The numbers are running bounds on one draw, not separate odds. They must rise from gold to lace,
// and the cat ears take what is left up to kHighestPrizeDraw. With 899 for gold and 949 for the
// extra life, the life gets 50 draws.
constexpr PrizeTable Prizes(int gold, int life, int buckle, int choker, int lace) {
  return {gold,
          {{{life, kItemExtraLife},
            {buckle, kItemBuckleKneeHigh},
            {choker, kItemChoker},
            {lace, kItemLaceKneeHigh},
            {kHighestPrizeDraw, kItemCatEars}}}};
}

// By role.
constexpr Fighter kFighters[] = {
    {"Bubbly JK", 1, "bookHit", 1, 10},
    {"Warrior Princess", 2, "swordHit", 1.2f, 9},
    {"Cool Idol", 1.2f, "micHit", 1.3f, 8},
    {"Magical Girl", 1.4f, "wandHit", 1.5f, 7},
};

}  // namespace

// Against 100 points of health the fly needs five hits, the bat two and Buzzama three. A line left
// out of one of the lists would still compile, with an empty one in its place.
const std::array<MonsterKind, 3> kMonsters = {{
    {.name = "Freddy Fly",
     .hitDamage = 20,
     .moveSpeed = 5,
     .attackMoveSpeed = 7.5f,
     .shrinkBound = 0.25f,
     .growthBound = 0.4f,
     .chargeOdds = 3,
     .waits = {1, 0.75f, 1.25f},
     .beach = Beach::kDusk,
     .music = Track::invasionOfTheGiantDiscoAnts,
     .thudSound = "thudSmall",
     .leastGold = 1000,
     .mostGold = 5000,
     .prizes = Prizes(899, 949, 962, 974, 987),
     .startLines = {"Flyaway missy! Flyaway!", "Small but proud!", "Swat you down missy!",
                    "For the flies!"},
     .winLines = {"Oh my, I won!", "Bwahaha!", "Epic fail missy!"},
     .loseLines = {"Freakin' noooo!", "Crudler!", "Still gonna sit on your food!"}},
    {.name = "Batty Bat",
     .hitDamage = 50,
     .moveSpeed = 1,
     .attackMoveSpeed = 5,
     .shrinkBound = 0.5f,
     .growthBound = 0.75f,
     .chargeOdds = 2,
     .waits = {2, 1.5f, 2.5f},
     .beach = Beach::kNight,
     .music = Track::theToyFactory,
     .thudSound = "thudBig",
     .leastGold = 1500,
     .mostGold = 4000,
     .prizes = Prizes(799, 899, 924, 949, 974),
     .startLines = {"Bat you down missy!", "For the bats!", "You're gross!", "Bat attack!"},
     .winLines = {"Lalala loser!", "Bababa bye!", "Boom! Pow! Crash!"},
     .loseLines = {"Eeek, noooo!", "Ah, yeah, nah, whatever.", "Tough girl huh?"}},
    {.name = "Buzzama",
     .hitDamage = 40,
     .moveSpeed = 3,
     .attackMoveSpeed = 10,
     .shrinkBound = 0.5f,
     .growthBound = 0.75f,
     .chargeOdds = 2,
     .waits = {1.5f, 1.25f, 1.75f},
     .beach = Beach::kDay,
     .music = Track::bossBattle,
     .thudSound = "thudMed",
     .leastGold = 2000,
     .mostGold = 5000,
     .prizes = Prizes(699, 849, 887, 924, 961),
     .startLines = {"It's gonna sting, girl!", "Buzz off, this be my hive!", "Prepare for pain!",
                    "For the bees!"},
     .winLines = {"Buzzama. Number one bee!", "Beelieve it girl!", "Beehold, the power of bees!"},
     .loseLines = {"There bee bengeance!", "Unbeelievable!", "I'll bee back!"}},
}};

// A started second counts as a whole one. For the fly, 12.3 seconds left pay 1300, 4 seconds are
// raised from 400 to 1000, and 60 seconds are cut from 6000 to 5000.
int MonsterKind::GoldFor(float secondsLeft) const {
  return std::clamp(static_cast<int>(std::ceil(secondsLeft)) * kGoldPerSecond, leastGold, mostGold);
}

// A role outside the table fights as the JK. The result refers into the table, so its address can
// be kept while the program runs.
const Fighter& FighterOf(int role) {
  return kFighters[role >= 0 && role < std::ssize(kFighters) ? role : kRoleJK];
}

}  // namespace nivalune
