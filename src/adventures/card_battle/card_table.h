#pragma once

#include <vector>

#include "adventures/card_battle/opponents.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/object.h"

namespace nivalune {

// Carries a card round the carousel of the shuffle while it is enabled.
class CardOrbiter : public Behaviour {
 public:
  void OnFrame() override;

 private:
  float timeCount_ = 4.71f;  // The lowest point.
};

// The 52 cards, which are its object's children, and every way in which they move.
class CardTable : public Behaviour {
 public:
  static constexpr Vec2 kTrickPlaces[kHandSize] = {{-1.95f, 0}, {-0.17f, 0}, {1.6f, 0}};
  static constexpr Vec2 kEnemyCardOffset{0.35f, 0.05f};

  // A face-down Image with a disabled CardOrbiter.
  Template cardPrefab;

  Object& Card(int card) const { return *cards_[card]; }

  Routine ShuffleCards();
  Routine Deal(std::vector<int> playerCards, Hand enemyCards);
  Routine ClearAway(std::vector<int> pool);
  // Lifts the discards, then throws them off the table and closes up the hand.
  Routine Discard(std::vector<int> discards, Hand kept);
  void Spread(const Hand& hand);
  // Lays both cards, and ends once the opponent's lies face up.
  Routine PlayTrick(int trick, int playerCard, int enemyCard);
  Routine TidyUp(int unplayedCard);

  void OnCreate() override;

 private:
  Routine DealCard(int card, Vec2 slot, bool faceUp);
  void ShowFace(int card);
  void BringToFront(int card);

  std::vector<Ref<Object>> cards_;
  std::vector<Sprite> cardSprites_;
};

}  // namespace nivalune
