/*
 * Plays card battles through taps on the table and checks the tricks, the headline, the stakes and
 * the saved record. SitDown brings a match to its first prompt and PlayOut plays it to the end.
 * The other tests look at the taunt bubble, the extra cards from ribbons, and which taps are
 * accepted.
 */
#include <fmt/format.h>

#include <set>

#include "adventures/card_battle/card_battle_manager.h"
#include "adventures/card_battle/card_table.h"
#include "adventures/match/taunt_bubble.h"
#include "adventures/match_test.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace nivalune {
namespace {

class CardBattle : public MatchTest {
 protected:
  // Returns once a card can be played. By then the forfeit control must be gone, so walking out is
  // possible only before the first trick.
  CardBattleManager& SitDown(int opponent, int lives = 1) {
    auto& match = Meet<CardBattleManager>("CardBattle", opponent, lives);
    EXPECT_TRUE(WaitFor([] { return Shows("Play a card..."); }));
    EXPECT_FALSE(Offers("ForfeitButton"));
    return match;
  }

  // Returns the headline that her cards have earned.
  std::string PlayOut(CardBattleManager& match) {
    int won = 0;
    int lost = 0;
    // The match ends at two tricks won or lost, so it takes two or three.
    for (int trick = 0; won < 2 && lost < 2; ++trick) {
      // Her last card is played against the enemy's next in order. A played card leaves her hand,
      // so back() gives a new one each time.
      const int hers = match.activePlayerCards.back();
      const int his = match.enemyCards[trick];
      TapOn(match.table->Card(hers));
      Wait(3);
      ++(hers > his ? won : lost);
      EXPECT_EQ(match.winText[trick]->shown(), hers > his);
      // Four cards share a rank: 20 and 23 are both rank 5, so the tie-break shows and 23 wins.
      // Cards 19 and 20 differ in rank.
      EXPECT_EQ(match.tieBreakImage[trick]->shown(), hers / 4 == his / 4);
      EXPECT_EQ(match.table->Card(his).Need<Image>().sprite.name(),
                fmt::format("Cards/{:02}", his));
    }
    // 2:0 is flawless and 2:1 a plain victory; 1:2 is a defeat and 0:2 a crushing one.
    if (won == 2) return lost ? "Victory!" : "Flawless Victory!";
    return won ? "Defeat!" : "Crushing Defeat!";
  }
};

TEST_F(CardBattle, EachOpponentIsBeatenAndLostToOnBothPlatforms) {
  for (const Platform platform : {Platform::kLinux, Platform::kAndroid}) {
    options.platform = platform;
    Restart();
    for (int opponent = 0; opponent < 3; ++opponent) {
      std::set<std::string> outcomes;
      // The cards fall by chance, so matches go on until a prize, a lost life and a captured girl
      // have all come up, with 40 as the limit.
      for (int game = 0; outcomes.size() < 3 && game < 40; ++game) {
        // Even games have no life to lose and odd ones have one, so that a defeat can cost either
        // the girl or a life.
        const int lives = game % 2;
        CardBattleManager& match = SitDown(opponent, lives);
        const GameData before = Gd();
        const std::string headline = PlayOut(match);
        const bool won = headline.ends_with("Victory!");
        const GameData saved = SavedRecord();
        EXPECT_EQ(saved.cardsWon[opponent], before.cardsWon[opponent] + won);
        EXPECT_EQ(saved.cardsLost[opponent], before.cardsLost[opponent] + !won);
        EXPECT_EQ(SavedAsCaptured(), !won && lives == 0);
        // The prize itself may be a life, which adds one to those she came with. A defeat leaves
        // none in both cases.
        EXPECT_EQ(saved.nLives, won ? lives + std::ssize(Gc().addToLives) : 0);
        // A win queues exactly one prize, of whatever kind, and a defeat none.
        EXPECT_EQ(Gc().addToGold.size() + Gc().addToLives.size() + Gc().addToBag.size(), won);
        EXPECT_EQ(saved.nGold - before.nGold,
                  std::ssize(Gc().addToGold) * kOpponents[opponent].gold);
        EXPECT_THAT(Continue(), testing::Contains(headline));
        outcomes.insert(won ? "prize" : lives ? "life" : "girl");
      }
      EXPECT_EQ(outcomes.size(), 3);
    }
  }
}

TEST_F(CardBattle, ALineFadesWithItsBubbleAndOneSaidDuringTheFadeIsOpaqueAtOnce) {
  TauntBubble& bubble = *Meet<CardBattleManager>("CardBattle", 0, 1).enemyBubble;
  const Color& words = bubble.enemyTalkText->color;
  const Color& tail = bubble.bubble[1]->color;
  // Catches the first line in the middle of its fade.
  ASSERT_TRUE(WaitFor([&] { return bubble.object().shown() && words.a < 0.7f; }));
  EXPECT_LT(tail.a, 0.9f);
  bubble.Say("Again!");
  // The new line is still opaque after 3.6 seconds and gone 0.6 later, so it has its full time and
  // none of the old fade.
  Wait(3.6);
  EXPECT_EQ(words.a, 1);
  EXPECT_EQ(tail.a, 1);
  Wait(0.6);
  EXPECT_FALSE(bubble.object().shown());
}

TEST_F(CardBattle, RibbonsDealExtraCardsAndTheWeakestAreThrownAway) {
  Play("set girlKHS[7] 6\nset girlAccessories[7] 9");
  CardBattleManager& match = SitDown(kOpponentLoko);
  std::vector<int> faceUp;
  // A card that lies face up has its picture from "Cards/", which tells the dealt cards apart from
  // the rest.
  for (int card = 0; card < kDeckSize; ++card) {
    if (match.table->Card(card).Need<Image>().sprite.name().starts_with("Cards/"))
      faceUp.push_back(card);
  }
  ASSERT_EQ(faceUp.size(), 5);
  // The loop went upwards, so the last three are the strongest. The two weakest are shown but not
  // in her hand.
  EXPECT_THAT(match.activePlayerCards,
              testing::UnorderedElementsAre(faceUp[2], faceUp[3], faceUp[4]));
}

TEST_F(CardBattle, OnlyOneCardOfHerOwnIsPlayedAtATimeAndNoneThroughTheHelp) {
  CardBattleManager& match = SitDown(kOpponentBilly);
  const std::vector<int> hand = match.activePlayerCards;
  // The opponent's card: her hand must stay as it is.
  TapOn(match.table->Card(match.enemyCards[0]));
  Play("click HelpButton\nwait 0.5");
  // This tap closes the help and does nothing else.
  TapOn(match.table->Card(hand[2]));
  EXPECT_FALSE(match.helpPanelActive);
  EXPECT_EQ(match.activePlayerCards, hand);
  TapOn(match.table->Card(hand[0]));
  // Follows without a pause, while the first card is still being played, so it has no effect.
  TapOn(match.table->Card(hand[1]));
  EXPECT_THAT(match.activePlayerCards, testing::ElementsAre(hand[1], hand[2]));
}

}  // namespace
}  // namespace nivalune
