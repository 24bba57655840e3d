/*
 * Decides from the save data which tiers of each medal are earned. Each row of the table pairs its
 * texts with a function that turns GameData into three flags, and nothing is cached, so every call
 * judges the record afresh. Medals hands out the table, and SummaryLine calls a row's function to
 * list its earned tiers. Some functions pass their tests through Ladder, while others let a tier
 * stand without those below it.
 */
#include "frontend/achievements/medals.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/rules/progress.h"
#include "core/tables/ids.h"
#include "core/tables/tunables.h"

namespace nivalune {

namespace {

constexpr std::array kAccessories = {kItemCatEars, kItemLuckyRibbon, kItemChoker};
constexpr int kNightMidnight = 15;
// Silver and gold carry their own leading space, so that SummaryLine can simply append them.
constexpr std::array<std::string_view, kTiers> kTierTags = {"<color=\"#cd7f32\">BRZ</color>",
                                                            " <color=\"#c0c0c0\">SLV</color>",
                                                            " <color=\"#f8d74a\">GLD</color>"};

bool AllFound(const GameData& gd, std::initializer_list<int> girls) {
  return std::ranges::all_of(girls, [&](int girlID) { return IsGirlFound(gd, girlID); });
}

// For the medals whose every tier needs the one below.
Tiers Ladder(bool bronze, bool silver, bool gold) {
  // Ladder(false, true, true) gives no tier at all, because a missing bronze blocks both of the
  // others.
  return {bronze, bronze && silver, bronze && silver && gold};
}

int NWearing(const GameData& gd, int accessory) {
  int count = 0;
  for (int girlID = 1; girlID <= kHeroineID; ++girlID) {
    // A girl who has not been found adds 0, whatever is recorded for her. The bounds include both
    // girl 1 and the heroine.
    count += IsGirlFound(gd, girlID) && Contains(gd.girlAccessories[GirlIndex(girlID)], accessory);
  }
  return count;
}

int NLevelsCollectedFrom(const GameData& gd) {
  return std::ranges::count_if(gd.levelItemsCollected,
                               [](const auto& items) { return !items.empty(); });
}

Tiers Adventurer(const GameData& gd) {
  // The three tests are independent, so gold can be earned with silver still open.
  return {IsGirlFound(gd, 55), gd.kizunaBow, IsGirlFound(gd, 91)};
}

Tiers Warrior(const GameData& gd) {
  return {IsGirlFound(gd, 39), AllFound(gd, {49, 54}), AllFound(gd, {64, 74, 87})};
}

Tiers Dreamer(const GameData& gd) {
  const auto& dreamt = gd.vadaEventsDone;
  return Ladder(dreamt[kNightFateful], dreamt[kNightMidnight], dreamt[kNightFinal]);
}

Tiers MatchMaker(const GameData& gd) {
  // Without the bow, even 70 girls found earn nothing here.
  return Ladder(gd.kizunaBow, TotalGirlsFound(gd) >= 70, TotalGirlsFound(gd) >= kAllGirls);
}

// The shop sells no Extra Life, so gold does not ask for one.
Tiers Shopper(const GameData& gd) {
  const auto bought = [&](int item) { return gd.itemsPurchased[item] > 0; };
  return Ladder(gd.metSolomon, bought(kItemExtraLife) || std::ranges::any_of(kAccessories, bought),
                std::ranges::all_of(kAccessories, bought));
}

Tiers Defender(const GameData& gd) {
  // The counts sit one above the figures in the medal's texts: 6 found for 5 rescued, and 51 for
  // 50.
  return Ladder(TotalGirlsFound(gd) >= 6, TotalGirlsFound(gd) > 50, gd.gameClear);
}

Tiers Explorer(const GameData& gd) {
  const int items = NLevelItemsCollected(gd);
  // Bronze counts levels and the others count items, so 300 items from only two levels earn
  // nothing.
  return Ladder(NLevelsCollectedFrom(gd) >= 3, items >= 300, items >= kTotalLevelItems);
}

Tiers FashionLeader(const GameData& gd) {
  bool eachWorn = true;
  int worn = 0;
  for (int accessory : kAccessories) {
    const int wearers = NWearing(gd, accessory);
    // The loop must not stop at an unworn accessory, since silver and gold need the full sum.
    eachWorn = eachWorn && wearers > 0;
    worn += wearers;
  }
  // Twenty girls in cat ears alone earn silver without bronze. Gold needs as many wearings as
  // there are girls times accessories.
  return {eachWorn, worn >= 20, worn >= kAllGirls * std::ssize(kAccessories)};
}

constexpr Medal kMedals[] = {
    {"Adventurer", "Adventurer", {"Meet Zadov", "Escape with Ichika", "Meet Infinity"}, Adventurer},
    {"Warrior",
     "Warrior",
     {"Defeat boxhead boss", "Defeat spikey and bird", "Defeat plant, rockeyes & punky"},
     Warrior},
    {"Dreamer",
     "Dreamer",
     {"Dream on a fateful night", "Dream at midnight", "Part with Vada"},
     Dreamer},
    {"MatchMaker",
     "Match Maker",
     {"Find the Kizuna Bow", "Charge Bow to 70%", "Kizuna link everyone"},
     MatchMaker},
    {"Shopper",
     "Shopper",
     {"Meet Solomon", "Buy an item or accessory", "Buy all items and accs."},
     Shopper},
    {"Defender", "Defender", {"Rescue 5 girls", "Rescue 50 girls", "Save Earth"}, Defender},
    {"Explorer",
     "Explorer",
     {"Collect items from 3 levels", "Collect 300 level items", "Collect all level items"},
     Explorer},
    {"FashionLeader",
     "Fashion Leader",
     {"Wear all accessories", "Wear a total of 20 accs.", "Completely accessorize 99 girls"},
     FashionLeader},
};

}  // namespace

std::span<const Medal> Medals() { return kMedals; }

std::string SummaryLine(const Medal& medal, const GameData& gd) {
  std::string line;
  // The function pointer identifies the medal, so renaming it does not lose the item count.
  if (medal.earned == Explorer) {
    line = fmt::format("{}/{} items\n", NLevelItemsCollected(gd), kTotalLevelItems);
  }
  const Tiers tiers = medal.earned(gd);
  for (int tier = 0; tier < kTiers; ++tier) {
    if (tiers[tier]) line += kTierTags[tier];
  }
  return line;
}

}  // namespace nivalune
