/*
 * Checks the rules behind the card and tap battles: prize tables, gold, the opponents' order of
 * play, how a prize is paid and what walking out costs. The first two tests call the rules
 * directly. The Stakes tests run the game and compare the live and saved records.
 */
#include <map>

#include "adventures/card_battle/card_battle_manager.h"
#include "adventures/match_test.h"
#include "adventures/tap_battle/battle_manager.h"

namespace nivalune {
namespace {

// Each prize with the first draw that gives it. Gold is item 0.
std::vector<std::pair<int, int>> Ranges(const PrizeTable& table) {
  // Goes through all 1000 draws and notes where the item changes. A result of {0, 0}, {900, 16}
  // means gold for draws 0 to 899 and item 16 from 900 on.
  std::vector<std::pair<int, int>> ranges;
  for (int draw = 0; draw <= 999; ++draw) {
    const Prize prize = table.PrizeFor(draw, 1000);
    // A prize is gold or an item, never both and never neither.
    EXPECT_NE(prize.gold > 0, prize.itemID > 0);
    if (ranges.empty() || ranges.back().second != prize.itemID)
      ranges.push_back({draw, prize.itemID});
  }
  return ranges;
}

TEST(BattleRules, PrizeTablesHoldAtTheirBounds) {
  const std::pair<PrizeTable, std::vector<std::pair<int, int>>> cases[] = {
      {kMonsters[0].prizes, {{0, 0}, {900, 16}, {950, 5}, {963, 10}, {975, 7}, {988, 8}}},
      {kMonsters[1].prizes, {{0, 0}, {800, 16}, {900, 5}, {925, 10}, {950, 7}, {975, 8}}},
      {kMonsters[2].prizes, {{0, 0}, {700, 16}, {850, 5}, {888, 10}, {925, 7}, {962, 8}}},
      {kOpponents[0].prizes, {{0, 0}, {700, 16}, {850, 6}, {925, 9}}},
      {kOpponents[1].prizes, {{0, 0}, {900, 16}, {950, 6}, {975, 9}}},
      {kOpponents[2].prizes, {{0, 0}, {800, 16}, {900, 6}, {950, 9}}}};
  for (const auto& [table, ranges] : cases) EXPECT_EQ(Ranges(table), ranges);

  // One row per monster, for the values 58, 47.2 and 9.5 below. The second pays the same for the
  // first two.
  const int gold[][3] = {{5000, 4800, 1000}, {4000, 4000, 1500}, {5000, 4800, 2000}};
  for (int monster = 0; monster < 3; ++monster) {
    const MonsterKind& kind = kMonsters[monster];
    EXPECT_THAT(gold[monster],
                testing::ElementsAre(kind.GoldFor(58), kind.GoldFor(47.2f), kind.GoldFor(9.5f)));
  }
}

TEST(BattleRules, LokoAndBillyKeepTheirHabitNineTimesInTen) {
  const Hand dealt{20, 3, 41};
  // By opponent: as dealt, strongest first, and weakest first with the strongest next.
  const Hand habits[] = {dealt, {41, 20, 3}, {3, 41, 20}};
  Random random(1);
  for (int opponent = 0; opponent < 3; ++opponent) {
    std::map<Hand, int> orders;
    for (int i = 0; i < 1000; ++i) ++orders[kOpponents[opponent].PlayOrder(dealt, random)];
    // The seed is fixed, so the counts repeat. Around 900 of 1000 the usual spread is about 9.5,
    // which leaves 35 ample room.
    EXPECT_NEAR(orders[habits[opponent]], opponent == kOpponentStoney ? 1000 : 900, 35);
    // The exceptions all share one order, which makes two with the habit.
    EXPECT_EQ(orders.size(), opponent == kOpponentStoney ? 1 : 2);
  }
}

using Stakes = MatchTest;

TEST_F(Stakes, EachKindOfPrizeIsBankedAndQueued) {
  Game();
  const GameData before = Gd();
  // The first holds gold alone, the others an item alone.
  for (const Prize& prize : {Prize{2500}, Prize{0, kItemExtraLife}, Prize{0, kItemChoker}})
    PayPrize(prize);
  EXPECT_EQ(Gd().nGold, before.nGold + 2500);
  EXPECT_EQ(Gd().nLives, before.nLives + 1);
  EXPECT_EQ(Gd().nItems[kItemChoker], before.nItems[kItemChoker] + 1);
  EXPECT_EQ(Gc().addToGold, std::vector{2500});
  // An extra life is queued by its item id, but raises `nLives` and not the bag's count.
  EXPECT_EQ(Gc().addToLives, std::vector{kItemExtraLife});
  EXPECT_EQ(Gc().addToBag, std::vector{kItemChoker});
}

TEST_F(Stakes, WalkingOutCostsALifeOrTheGirlAndCountsNoLoss) {
  // Without a life the forfeit control is not offered, so Escape is the one way out that is tried.
  const std::pair<const char*, int> ways[] = {
      {"click ForfeitButton", 1}, {"key Escape", 1}, {"key Escape", 0}};
  for (const bool cards : {false, true}) {
    for (int enemy = 0; enemy < 3; ++enemy) {
      // Goes on counting through the three ways, since the record is kept from one match to the
      // next.
      int played = 0;
      for (const auto& [way, lives] : ways) {
        SCOPED_TRACE(testing::Message() << cards << enemy << way << lives);
        if (cards) {
          Meet<CardBattleManager>("CardBattle", enemy, lives);
        } else {
          Meet<BattleManager>("Battle", enemy, lives);
        }
        EXPECT_EQ(Offers("ForfeitButton"), lives > 0);
        Play(way);
        Play("until Girls 1");
        const GameData saved = SavedRecord();
        // Zero either way: the one life is spent, or there was none and the girl is captured.
        EXPECT_EQ(saved.nLives, 0);
        EXPECT_EQ(SavedAsCaptured(), lives == 0);
        EXPECT_EQ((cards ? saved.cardsPlayed : saved.battlesPlayed)[enemy], ++played);
        // A match that is walked out of counts as played but not as lost.
        EXPECT_EQ((cards ? saved.cardsLost : saved.battlesLost)[enemy], 0);
      }
    }
  }
}

}  // namespace
}  // namespace nivalune
