/*
 * Holds the card objects and plays their movements for the match, without knowing its rules. A
 * card's number indexes its object and its face alike. The routines expect the order of a match:
 * the shuffle turns the orbiters on, the deal turns them off for the cards it hands out, and the
 * rest is cleared away before tricks are played.
 */
#include "adventures/card_battle/card_table.h"

#include "adventures/match/stagecraft.h"
#include "core/audio/sound_manager.h"
#include "core/effects/paint.h"
#include "engine/engine.h"
#include "engine/ui/image.h"

namespace nivalune {
namespace {

constexpr float kOrbitSpeed = 5;
constexpr Vec2 kOrbitSize{1.2f, 0.2f};
constexpr float kFanPitch = 0.041f;
constexpr float kCardFlyingTime = 0.5f;
constexpr float kMoveUpOffset = 0.33f;
// Level with her hand after the lift, so the discards slide straight off to the right.
constexpr Vec2 kDiscardPile{10, kMoveUpOffset - 1.9f};
constexpr Vec2 kHandScale{2, 2};
constexpr Vec2 kPlayedScale{1.5f, 1.5f};

constexpr Vec2 EnemySlot(int slot) { return {-0.5f + 0.25f * slot, 1.3f}; }
// Slots 0 to 4 lie at x = -0.6, -0.1, 0.4, 0.9 and 1.4, which leaves room for two extra cards.
constexpr Vec2 PlayerSlot(int slot) { return {-0.6f + 0.5f * slot, -1.9f}; }

void Play(std::string_view sound) { SoundManager::instance->PlaySound(sound); }

Routine Turn(Object& card, int steps, float degrees) {
  for (int step = 0; step < steps; ++step) {
    card.turn += degrees;
    co_await NextPhysicsStep();
  }
}

}  // namespace

void CardOrbiter::OnFrame() {
  timeCount_ += engine().clock.delta() * kOrbitSpeed;
  // The count is an angle in radians, so a card circles a flat ellipse in 2 x pi / 5, about 1.26
  // seconds.
  object().position = Direction(Degrees(timeCount_)).Scaled(kOrbitSize);
}

void CardTable::OnCreate() {
  cardSprites_ = SpritesIn("Cards");
  for (int card = 0; card < kDeckSize; ++card) {
    cards_.emplace_back(object().Spawn("Card" + std::to_string(card), cardPrefab));
    // The 52 cards fan out from x = -1 to about 1.09.
    Card(card).position = {-1 + kFanPitch * card, 0};
  }
}

void CardTable::ShowFace(int card) { Card(card).Need<Image>().sprite = cardSprites_[card]; }

void CardTable::BringToFront(int card) { Card(card).SetSiblingIndex(kDeckSize - 1); }

Routine CardTable::ShuffleCards() {
  Play("shuffle");
  for (int card = 0; card < kDeckSize; ++card) {
    Card(card).Need<CardOrbiter>().SetEnabled(true);
    co_await Seconds(0.05);
  }
}

// Takes copies, since the caller goes on without awaiting it and later trims the same hand. The
// opponent gets his card first in the first three slots; further cards are hers alone.
Routine CardTable::Deal(std::vector<int> playerCards, Hand enemyCards) {
  for (int slot = 0; slot < std::ssize(playerCards); ++slot) {
    if (slot < kHandSize) co_await DealCard(enemyCards[slot], EnemySlot(slot), false);
    co_await DealCard(playerCards[slot], PlayerSlot(slot), true);
  }
}

Routine CardTable::DealCard(int card, Vec2 slot, bool faceUp) {
  Object& flier = Card(card);
  // Left on, the orbiter would set the position again in each frame and fight the flight.
  flier.Need<CardOrbiter>().SetEnabled(false);
  BringToFront(card);
  Play("cardPlace1");
  if (faceUp) {
    flier.scale = kHandScale;
    ShowFace(card);
  }
  const double startTime = engine().clock.time();
  for (float t = 0; t < 1;) {
    co_await NextFrame();
    t = ProgressSince(startTime, kCardFlyingTime);
    // Moves from where the card is now, not from where it started, so it covers a growing share of
    // what is left.
    flier.position = Lerp(flier.position, slot, t);
  }
}

Routine CardTable::ClearAway(std::vector<int> pool) {
  for (const int card : pool) FadeAway(Card(card));
  co_await Seconds(1);
  for (const int card : pool) Card(card).Hide();
}

Routine CardTable::Discard(std::vector<int> discards, Hand kept) {
  for (const int card : discards) Card(card).position.y += kMoveUpOffset;
  co_await Seconds(0.5);
  Play("shoveCards");
  for (const int card : discards) StartRoutine(Glide(Card(card), kDiscardPile, 70));
  // Closes the gaps: the kept cards move to slots 0 to 2.
  for (int slot = 0; slot < kHandSize; ++slot) Card(kept[slot]).position = PlayerSlot(slot);
}

void CardTable::Spread(const Hand& hand) {
  Play("slideCards");
  for (int slot = 1; slot < kHandSize; ++slot) {
    // Cards 1 and 2 go to slots 2 and 4, x = 0.4 and 1.4. The first stays at -0.6, which spaces
    // the hand evenly.
    StartRoutine(Glide(Card(hand[slot]), PlayerSlot(2 * slot), 3.5f));
  }
}

Routine CardTable::PlayTrick(int trick, int playerCard, int enemyCard) {
  Object& hers = Card(playerCard);
  Object& his = Card(enemyCard);
  BringToFront(playerCard);
  BringToFront(enemyCard);
  hers.scale = his.scale = kPlayedScale;
  Play("cardSlide");
  StartRoutine(Glide(hers, kTrickPlaces[trick], 14));
  StartRoutine(Glide(his, kTrickPlaces[trick] + kEnemyCardOffset, 7));
  co_await Seconds(2);
  // 30 steps of 2 degrees and 3 of 10 add up to 90. The card is then edge-on, and the face can be
  // swapped unseen before the turn goes back to 0.
  co_await Turn(his, 30, 2);
  Play("cardPlace1");
  co_await Turn(his, 3, 10);
  ShowFace(enemyCard);
  his.turn = 0;
}

Routine CardTable::TidyUp(int unplayedCard) {
  Object& card = Card(unplayedCard);
  const Vec2 offTheTable{card.position.x, -7};
  // Put behind the other cards, so it slides out beneath those already played.
  card.SetSiblingIndex(0);
  co_await Seconds(3);
  co_await Glide(card, offTheTable, 7);
}

}  // namespace nivalune
