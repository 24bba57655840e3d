#pragma once

#include <array>
#include <vector>

#include "adventures/card_battle/opponents.h"
#include "adventures/match/match.h"

namespace nivalune {

class Animator;
class CardTable;

// The "CardBattle" scene: the best of three tricks against one of three opponents.
class CardBattleManager : public Match {
 public:
  static inline Ref<CardBattleManager> instance;

  // What an opponent's animator follows.
  static constexpr char kPlayerWonTrick[] = "playerWonTrick";
  static constexpr char kPlayerWon[] = "playerWon";
  static constexpr char kEnemyWon[] = "enemyWon";
  static constexpr char kEnemyWonTrick[] = "enemyWonTrick";  // a trigger

  // By `enemyNum`, each with an Animator below it that follows those.
  std::array<Ref<Object>, 3> opponents;
  // Where the winner goes to be seen in front of the table.
  Ref<Object> foreground;
  Ref<CardTable> table;
  // By trick.
  std::array<Ref<Object>, kHandSize> winText, loseText, tieBreakImage;
  BoostBox boostBox;

  Ref<Object> enemy;
  // The cards that she can play now; none before the deal is over.
  std::vector<int> activePlayerCards;
  // In the order in which he lays them.
  Hand enemyCards{};
  int cardTrickNum = 0;
  int tricksWon = 0;
  int tricksLost = 0;
  bool cardBeingPlayed = false;

  void OnCreate() override { instance = this; }
  void OnStart() override;
  void OnFrame() override;

 private:
  const Opponent& TheOpponent() const { return kOpponents[enemyNum]; }
  Animator& Figure() const;
  void Say(MatchPhase phase);
  void OnHelpToggled(bool open) override;

  Routine PlayCards(int nPlayerCards);
  Routine PlayThisCard(int card);
  void ShowTrickResult(int playerCard, int enemyCard);
  Routine HaveACry();
  void DoMatchOver(bool won);
  Routine PlayerWon();
  Routine PlayerLost();
};

}  // namespace nivalune
