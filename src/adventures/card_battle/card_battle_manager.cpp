/*
 * Referees the card battle, while CardTable does the moving. OnStart picks an opponent and starts
 * PlayCards, which shuffles, deals and trims her hand to three, then fills activePlayerCards. From
 * there a press leads from OnFrame through PlayThisCard to ShowTrickResult, until one side has two
 * tricks and DoMatchOver ends it. A card is a number from 0 to 51, and the higher number wins, so
 * comparing two numbers settles rank and suit at once.
 */
#include "adventures/card_battle/card_battle_manager.h"

#include <algorithm>
#include <numeric>

#include "adventures/card_battle/card_table.h"
#include "adventures/match/stagecraft.h"
#include "adventures/match/taunt_bubble.h"
#include "core/audio/sound_manager.h"
#include "core/effects/blinks.h"
#include "core/game_control.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace nivalune {
namespace {

constexpr int kTricksToWin = 2;
// An estimate, since the deal is not awaited. Five cards allow 4.4 seconds for about 4 of flights:
// three pairs at 1 second and two singles at 0.5. Three cards allow 2.64 for about 3, and the
// second spent in ClearAway covers the rest.
constexpr double kDealSecondsPerCard = 0.88;
constexpr const char* kYourTurn = "Play a card...";

constexpr const char* kHelp =
    " has encountered a monster that has challenged her to a card battle. The stakes are high but "
    "has she got what it takes to win?\n\nRULES\n\n"
    "• Players play their cards simultaneously\n"
    "• The highest card wins the trick\n"
    "• Best 2 of 3 tricks wins the match\n"
    "• Tiebreaks are decided by suit -\nspades > hearts > diamonds > clubs\n"
    "• The player gets dealt up to 2 extra cards if they are wearing a lucky ribbon or ribbon knee "
    "high socks\n\nGood luck!";

std::vector<int> ShuffledDeck() {
  std::vector<int> deck(kDeckSize);
  std::iota(deck.begin(), deck.end(), 0);
  // Swaps with a place at or after i, last one included, which makes all orders equally likely.
  // Drawing from the whole deck at each step would favour some.
  for (int i = 0; i < kDeckSize; ++i)
    std::swap(deck[i], deck[engine().random.Int(i, kDeckSize - 1)]);
  return deck;
}

// Takes the weakest out until three are left.
std::vector<int> TakeDiscards(std::vector<int>& cards) {
  // From {40, 3, 17, 51, 8} it takes 3, then 8, and leaves {40, 17, 51} in the order dealt.
  // Erasing by value removes one card, as no number occurs twice in a deck.
  std::vector<int> discards;
  while (cards.size() > kHandSize) {
    discards.push_back(std::ranges::min(cards));
    std::erase(cards, discards.back());
  }
  return discards;
}

}  // namespace

void CardBattleManager::OnStart() {
  BeginMatch("CardBattle", Gc().selectedGirlID);
  const int extra =
      boostBox.ShowFor(girlID, kItemRibbonKneeHigh, kItemLuckyRibbon, "2 extra cards!");
  // Both ends can come up. The number indexes the opponents in the scene, kOpponents and the saved
  // counts, so all three must share one order.
  enemyNum = engine().random.Int(kOpponentStoney, kOpponentBilly);
  enemy = opponents[enemyNum];
  enemy->Show();
  titleVs->text = TheOpponent().title;
  enemyBubble->object().position = TheOpponent().bubblePosition * kPixelsPerUnit;
  StartMusic(TheOpponent().music);
  // Counted at the start, whatever the outcome.
  ++Gd().cardsPlayed[enemyNum];
  StartRoutine(PlayCards(kHandSize + extra));
  Say(MatchPhase::kStart);
}

Animator& CardBattleManager::Figure() const { return *enemy->GetInChildren<Animator>(); }

void CardBattleManager::Say(MatchPhase phase) {
  enemyBubble->Say(engine().decoration.Pick(TheOpponent().lines[static_cast<int>(phase)]));
}

void CardBattleManager::OnHelpToggled(bool) {
  helpTitle->text = "Card Battle - How to Play";
  helpBody->text = "While adventuring, " + girlName + kHelp;
}

Routine CardBattleManager::PlayCards(int nPlayerCards) {
  systemMessageText->text = "Shuffling...";
  co_await Seconds(0.5);
  // Runs alongside: sending off 52 cards at 0.05 seconds takes 2.6 of the 4 waited, so the
  // carousel is complete before the deal. The real order comes from ShuffledDeck, not from this
  // show.
  StartRoutine(table->ShuffleCards());
  co_await Seconds(4);

  const std::vector<int> deck = ShuffledDeck();
  // The deck is cut in three: with five cards for her, 0 to 4 are hers, 5 to 7 his, and the other
  // 44 are the pool to clear away.
  const auto his = deck.begin() + nPlayerCards;
  std::vector<int> hers(deck.begin(), his);
  const std::vector<int> pool(his + kHandSize, deck.end());
  // Fixed before she plays anything, so his order cannot react to her cards.
  enemyCards = TheOpponent().PlayOrder({his[0], his[1], his[2]}, engine().random);
  forfeitButton->Hide();
  systemMessageText->text = "Dealing...";
  StartRoutine(table->Deal(hers, enemyCards));
  co_await Seconds(nPlayerCards * kDealSecondsPerCard);
  co_await table->ClearAway(pool);

  // Must wait until the deal is done, because the extra cards are dealt to the table first and
  // thrown away afterwards. Three cards are left for the Hand below.
  const std::vector<int> discards = TakeDiscards(hers);
  const Hand hand{hers[0], hers[1], hers[2]};
  if (!discards.empty()) {
    co_await table->Discard(discards, hand);
    FadeAway(*boostBox.box);
  }
  co_await Seconds(1);
  table->Spread(hand);
  co_await Seconds(0.2);
  boostBox.box->Hide();
  co_await Seconds(0.5);
  // Opens play: until now OnFrame had no card to find under a press.
  activePlayerCards = hers;
  systemMessageText->text = kYourTurn;
  helpButton->Show();
}

void CardBattleManager::OnFrame() {
  const std::optional<Vec2> press = PressOnStage();
  if (!press || cardBeingPlayed || helpPanelActive || matchOver) return;
  const auto pressed = std::ranges::find_if(
      activePlayerCards, [&](int card) { return Covers(table->Card(card), *press); });
  if (pressed != activePlayerCards.end()) StartRoutine(PlayThisCard(*pressed));
}

Routine CardBattleManager::PlayThisCard(int card) {
  Button& help = helpButton->Need<Button>();
  // The card leaves her hand and the flag goes up before the first wait, so that a second press
  // during the trick can play nothing.
  std::erase(activePlayerCards, card);
  cardBeingPlayed = true;
  help.interactable = false;
  systemMessageText->text = "...";
  co_await table->PlayTrick(cardTrickNum, card, enemyCards[cardTrickNum]);
  cardBeingPlayed = false;
  help.interactable = true;
  // Runs while cardTrickNum still names this trick; it moves the number on itself.
  ShowTrickResult(card, enemyCards[cardTrickNum]);
}

void CardBattleManager::ShowTrickResult(int playerCard, int enemyCard) {
  const bool won = playerCard > enemyCard;
  const int tricks = ++(won ? tricksWon : tricksLost);
  (won ? winText : loseText)[cardTrickNum]->Show();
  tieBreakImage[cardTrickNum]->SetActive(RankOf(playerCard) == RankOf(enemyCard));
  if (won) {
    Figure().SetBool(kPlayerWonTrick, true);
  } else {
    Figure().SetTrigger(kEnemyWonTrick);
  }
  if (tricks == kTricksToWin) {
    DoMatchOver(won);
    return;
  }
  if (won) PlaySound(Sound::smallWin);
  // True with one trick left, which means the score is 1 to 1, since 2 to 0 has returned above.
  if (++cardTrickNum == kHandSize - 1) SoundManager::instance->StartHeartBeat();
  systemMessageText->text = kYourTurn;
  StartRoutine(HaveACry());
  // Phases are the opponent's: a trick she wins is one he loses.
  Say(won ? MatchPhase::kLoseTrick : MatchPhase::kWinTrick);
}

// Unlike the trigger for his own tricks, this flag stays set until it is lowered. After a trick he
// wins it is already down, and nothing changes.
Routine CardBattleManager::HaveACry() {
  co_await Seconds(0.7);
  Figure().SetBool(kPlayerWonTrick, false);
}

void CardBattleManager::DoMatchOver(bool won) {
  systemMessageText->object().Need<BlinkingText>().SetEnabled(false);
  systemMessageText->text = "Match over";
  systemMessageText->color = kWhite;
  Say(won ? MatchPhase::kLoseMatch : MatchPhase::kWinMatch);
  // The trick number has not moved on after the deciding trick, so below 2 means that two tricks
  // were enough. His third card, the last in his playing order, is then still on the table.
  if (cardTrickNum < kHandSize - 1) StartRoutine(table->TidyUp(enemyCards.back()));
  if (won) {
    Win(TheOpponent().prizes, TheOpponent().gold, Gd().cardsWon);
    StartRoutine(PlayerWon());
  } else {
    Lose(Gd().cardsLost);
    StartRoutine(PlayerLost());
  }
}

Routine CardBattleManager::PlayerWon() {
  SoundManager& sounds = *SoundManager::instance;
  // Stoney crumbles where he stands.
  const bool crumbles = enemyNum == kOpponentStoney;
  Figure().SetBool(kPlayerWon, true);
  sounds.PlaySound("victoryA");
  if (crumbles) sounds.PlaySound("fallStoney");
  co_await Seconds(3);
  if (!crumbles) {
    enemy->SetParent(*foreground);
    StartRoutine(DropSpinning(*enemy, -9));
    sounds.PlaySound("fall");
  }
  co_await Seconds(2);
  const char* headline = tricksLost == 0 ? "Flawless Victory!" : "Victory!";
  co_await ShowWin(headline);
}

// Both figures vanish 4.5 seconds in, after the opponent's winning animation has started in the
// foreground.
Routine CardBattleManager::PlayerLost() {
  PlaySound(Sound::defeat);
  co_await Seconds(3);
  enemy->SetParent(*foreground);
  Figure().SetBool(kEnemyWon, true);
  co_await Seconds(0.2);
  PlaySound(Sound::swish);
  co_await Seconds(1.3);
  girlProfile->Hide();
  enemy->Hide();
  co_await Seconds(2);
  const char* headline = tricksWon == 0 ? "Crushing Defeat!" : "Defeat!";
  co_await ShowLoss(headline, "CRUD!");
}

}  // namespace nivalune
