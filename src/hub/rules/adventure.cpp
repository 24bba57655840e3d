/*
 * Decides what one adventure yields. A draw from 1 to 100 first picks between a surprise and gold.
 * A surprise then spreads 0 to 49 over chest events, card battles and battles, and a chest number
 * is redrawn until LuckyAdvNumberOK accepts it for this girl and chapter. Gold depends on the role
 * she has equipped.
 */
#include "hub/rules/adventure.h"

#include "core/tables/ids.h"
#include "core/tables/role_data.h"
#include "core/tables/tunables.h"

namespace nivalune {
namespace {

constexpr std::array kSurpriseDraws = {77, 100};
constexpr int kLastChest = 25;
constexpr int kLastCardBattle = 35;
constexpr int kLastBattle = 49;

constexpr int kAnyRole = -1;
struct ChestRule {
  char letter;
  int leastChapter;
  int role = kAnyRole;
};
constexpr ChestRule kChestRules[] = {
    {'B', kChapterAdventure, kRoleJK},
    {'C', kChapterArrival, kRoleIdol},
    {'D', kChapterArrival, kRoleWarriorPrincess},
    {'E', kChapterArrival, kRoleMagicalGirl},
    {'L', kChapterArise},
    {'O', kChapterAdversity},
    {'P', kChapterAdversity},
    {'W', kChapterAdventure},
    {'Y', kChapterAdversity},
};

AdventureOutcome RollSurprise(const GameData& gd, int girlID, int chapter, Random& random) {
  int number = random.Int(0, kLastBattle);
  // Only chests are redrawn, so the split stays at 26, 10 and 14 in 50 whatever the chest rules
  // forbid. The redraw ends because letters without a rule, such as A, pass for everyone.
  if (number > kLastChest) return {number > kLastCardBattle ? "Battle" : "CardBattle", number};
  while (!LuckyAdvNumberOK(gd, number, girlID, chapter)) number = random.Int(0, kLastChest);
  return {"AdventureEvent", number};
}

}  // namespace

AdventureOutcome RollAdventure(const GameData& gd, int girlID, int chapter, Random& random) {
  if (Contains(kSurpriseDraws, random.Int(1, 100)))
    return RollSurprise(gd, girlID, chapter, random);

  const int role = gd.girlEquipment[girlID];
  const RoleEarnings earnings = RoleData::GetRoleData(role);
  if (random.Int(1, 100) > earnings.bonusChance) return {.gold = earnings.baseGold};
  const std::vector<int> bonuses = RoleData::GetRoleGoldAmounts(role);
  const int gold = random.Pick(bonuses);
  // The last amount in the role's list is the jackpot, so the order of that list matters.
  return {.gold = gold, .jackpot = gold == bonuses.back()};
}

bool LuckyAdvNumberOK(const GameData& gd, int luckyAdvNum, int girlID, int chapter) {
  const char letter = static_cast<char>('A' + luckyAdvNum);
  if (letter == 'F') return gd.eventsDone[kKizunaBowEventDone] && girlID != kIchikaID;
  // For example, 3 gives 'D', which needs kChapterArrival or later and the warrior princess role.
  const auto rule = std::ranges::find(kChestRules, letter, &ChestRule::letter);
  if (rule == std::end(kChestRules)) return true;
  return chapter >= rule->leastChapter &&
         (rule->role == kAnyRole || rule->role == gd.girlEquipment[girlID]);
}

}  // namespace nivalune
