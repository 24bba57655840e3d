/*
 * Checks the 26 chest events, one per letter, against a table of what they show, pay and take. Two
 * tests go through the whole table: one plays each event in its scene, the other draws prizes from
 * ApplyChestEvent directly, many times over. Both measure the change with ExpectEffect. The
 * remaining tests take up single rules, such as the first finder, friends, thefts and the face
 * that decides a stake.
 */
#include "chest_test.h"

#include <numeric>
#include <set>

#include "adventures/chest/chest_events.h"
#include "core/tables/girl_data.h"
#include "engine/graphics/graphics.h"

namespace nivalune {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using Ids = std::set<int>;

// The ids that the events H and Z can draw from.
const Ids kAny = {1, 2, 3, 5, 6, 7, 8, 9, 10, 12, 13};

// What one chest must do when the girl has a life to lose and no linked friend.
struct Event {
  char letter;
  // A pattern for the lines, in which the girl is "Ayaka".
  const char* lines;
  // From the tap to the continue control.
  double seconds;
  // The change in gold by the time the chest appears, negative for a loss.
  int gold = 0;
  // Pieces won, lives among them, and every id that can be one.
  int pieces = 0;
  Ids ids = {};
};

// The screen text joins its lines with a bar, so an escaped bar in a pattern marks a line break.
// For L the -1 is the lost life. For Y the stake counts as lost here, since the tap has yet to
// decide it.
const Event kEvents[] = {
    {'A', R"(Ayaka found\|A .* \[A]ccessory\|CONGRAT)", 4.1, 0, 1, {8, 9, 10}},
    {'B', R"(\[B]ubbly JK Zone!\|She found A .* and An Adv)", 5.6, 0, 2, {1, 2, 3, 12}},
    {'C', R"(\[C]ute Idol Zone!\|She found A pair of Ribbon)", 5.6, 0, 2, {6, 2, 12, 16}},
    {'D', R"(\[D]aring Warrior Princess Zone!\|She found)", 5.6, 0, 2, {5, 1, 12, 16}},
    {'E', R"(\[E]vanescent Magical Girl Zone!\|She found)", 5.6, 0, 2, {7, 3, 12, 16}},
    {'F', R"(remembered\|her best \[F]riend, Hiroko!\|.*he Kizuna Bow can)", 5.6},
    {'G', R"(Gold \+2500\|Ayaka found\|a heap of \[G]old)", 4.1, 2500},
    {'H', "(Socks! |[^s]!\n)\\[H]igh Five!", 4.1, 0, 1, kAny},
    {'I', R"(\[I] love you!)", 7.4, 0, 2, {5, 6, 7, 8, 9, 10}},
    {'J', R"(Gold \+7770\|Ayaka saw\|a \[J]ikai Yokoku!)", 33, 7770},
    {'K', R"(A pair of .* \[K]nee High Socks)", 4.1, 0, 1, {5, 6, 7}},
    {'L', R"(\[L]omvarin!\|Ayaka died in battle.*Lives -1\|CRIKEY!)", 14.5, 0, -1},
    {'M', R"(\|A \[M]ic\|)", 4.1, 0, 1, {2}},
    {'N', R"(Gold \+1200\|12 of\|\[N]ivalune)", 8.6, 1200},
    {'O', R"(\[O]h Crudler!\|5000 gold was stolen from Ayaka!\|COMMIS)", 4.1, -5000},
    {'P', R"(Gold \+10000\|Ayaka saw\|a \[P]remium Zenkaiten Event!)", 59.4, 10000},
    {'Q', R"(2 Adv. Time Potions!\|\[Q]uaff them)", 5.6, 0, 2, {12}},
    {'R', R"(Gold \+5000\|Ayaka saw\|a \[R]ainbow)", 4.1, 5000},
    {'S', R"(\|A \[S]word\|)", 4.1, 0, 1, {1}},
    {'T', R"(Hey Ayaka\|It takes \[t]wo to tango!\|Ayaka found 10 gold.*CONFUSING!)", 5.6, 10},
    {'U', R"(A rare Lapis Laz\[u]li gemstone\|Use it on a reel)", 5.6, 0, 1, {13}},
    {'V', R"([1-4] of 4\|Ayaka found\|some \[v]aluable information)", 7.4},
    {'W', R"(\|A \[W]and\|)", 4.1, 0, 1, {3}},
    {'X', R"(An E\[x]tra Life!)", 4.1, 0, 1, {16}},
    {'Y', R"(\[Y]OLO\|Ayaka (got|lost) 5000 gold!\|No Guts, No Glory!)", 5.6, -5000},
    {'Z', R"(In The \[Z]one!\|She found (2x |An? .* and ))", 5.6, 0, 2, kAny},
};

// By item id, with the lives last.
std::vector<int> Holdings(const GameData& gd) {
  // The items take the ids 0 to 15, so the lives land on 16, the id by which the table lists an
  // extra life.
  std::vector<int> counts = gd.nItems;
  counts.push_back(gd.nLives);
  return counts;
}

// Checks the change from `before`, and returns the ids that grew.
Ids ExpectEffect(const Event& event, const GameData& before, const GameData& after) {
  EXPECT_EQ(after.nGold - before.nGold, event.gold);
  const std::vector<int> had = Holdings(before), has = Holdings(after);
  Ids won;
  for (size_t id = 0; id < has.size(); ++id) {
    // A set, so two of the same item appear once. The sum below catches a wrong number of them.
    if (has[id] > had[id]) won.insert(id);
  }
  EXPECT_EQ(std::reduce(has.begin(), has.end()) - std::reduce(had.begin(), had.end()),
            event.pieces);
  // One draw need not give every id. The test with 150 draws checks that all of them come up.
  EXPECT_THAT(won, testing::IsSubsetOf(event.ids));
  return won;
}

TEST_F(ChestTest, EveryEventIsSavedBeforeTheTapAndPlaysThroughToItsContinueControl) {
  for (int seed = 1; seed <= 6; ++seed) {
    options.seed = seed;
    // Odd seeds run as Linux and even ones as Android.
    options.platform = seed % 2 ? Platform::kLinux : Platform::kAndroid;
    PrepareSave([](GameData&) {});
    Start();
    for (const Event& event : kEvents) {
      SCOPED_TRACE(fmt::format("{}, seed {}", event.letter, seed));
      // Set anew for each event, or the life lost at L would turn later events into other cases.
      Gd().nLives = 1;
      const GameData before = Gd();
      Arrive(event.letter);
      // Read before Open, so the gain or loss must already be in the record when the chest is
      // still closed.
      const GameData saved = SavedRecord();
      ExpectEffect(event, before, saved);
      EXPECT_EQ(saved.letterFoundBy[event.letter - 'A'], kGirl);
      EXPECT_NEAR(Open(), event.seconds, 0.3);
      EXPECT_THAT(Screen(), ContainsRegex(event.lines));
      EXPECT_THAT(PressableNames(), Contains("CoButton"));
    }
    // Asked after all 26 events, so it covers the pictures of the whole round.
    EXPECT_THAT(graphics().sprites().missing(), testing::IsEmpty());
  }
}

TEST_F(ChestTest, TheDrawsReachEveryPrizeAndQueueWhatTheyGive) {
  Start();
  const GameData before = Gd();
  for (const Event& event : kEvents) {
    SCOPED_TRACE(event.letter);
    Ids seen;
    for (int draw = 0; draw < 150; ++draw) {
      // Every draw starts from the same record and empty queues, so one prize can't hide another.
      // The random numbers are not reset, or all 150 draws would be alike.
      Gd() = before;
      Gc().addToBag = Gc().addToLives = Gc().addToGold = {};
      ApplyChestEvent(static_cast<ChestEvent>(event.letter - 'A'), kGirl);
      const Ids won = ExpectEffect(event, before, Gd());
      Ids queued(Gc().addToBag.begin(), Gc().addToBag.end());
      queued.insert(Gc().addToLives.begin(), Gc().addToLives.end());
      // What is queued for show must be what the record gained. Lives and items have separate
      // queues.
      ASSERT_EQ(queued, won);
      // The condition serves as the length: one entry for a gain, none for a loss or no gold.
      ASSERT_EQ(Gc().addToGold, std::vector<int>(event.gold > 0, event.gold));
      seen.insert(won.begin(), won.end());
    }
    // Equal both ways: each listed id was drawn at least once, and no other.
    EXPECT_EQ(seen, event.ids);
  }
}

TEST_F(ChestTest, GoldIsCountedOutInRowsOfTwentyFiveCoinsFromTheLeft) {
  Start();
  // One coin stands for 100 gold, so 7770 gives 77 and 1200 gives 12. T's 10 gold still shows one.
  for (const auto& [letter, coins] : {std::pair{'J', 77}, {'N', 12}, {'T', 1}}) {
    SCOPED_TRACE(letter);
    Arrive(letter);
    Open();
    const std::vector<Object*>& icons = engine().stage.Find("GoldCoinIconContainer")->children();
    ASSERT_EQ(std::ssize(icons), coins);
    for (int i = 0; i < coins; ++i) {
      const Vec2 place =
          letter == 'T' ? Vec2{-3, 0} : Vec2{-100.f + 8 * (i % 25), -18.f * (i / 25)};
      EXPECT_EQ(icons[i]->position, place) << i;
    }
  }
}

TEST_F(ChestTest, OnlyTheFirstTapAfterTheDelayOpensItAndTheFirstFinderKeepsTheLetter) {
  // Taps the chest as soon as the scene has loaded, which is too early: six seconds later nothing
  // has been found.
  Start("set selectedGirlID 0\nset adventureEventLuckyNum 6\nload AdventureEvent\nclick Chest");
  Wait(6);
  EXPECT_THAT(Screen(), Not(HasSubstr("found")));
  Open();
  // The chest is open already, so this tap must not play the sound again.
  Play("click Chest");
  EXPECT_EQ(TimesPlayed(Sound::swish), 1);
  EXPECT_THAT(Screen(), HasSubstr("Ichika found"));

  Play("set selectedGirlID 3");
  Arrive('G');
  // Leaves without a tap on the chest, so the alphabet panel is skipped, yet the gold was saved on
  // arrival.
  Play("key Escape\nwait 0.5");
  EXPECT_EQ(Scene(), "Girls");
  EXPECT_FALSE(Gc().alphabetPanelActive);
  // Two chests of 2500 each. The second girl is paid as well, but the letter stays with its first
  // finder.
  EXPECT_EQ(SavedRecord().nGold, kGold + 5000);
  EXPECT_EQ(SavedRecord().letterFoundBy[chestEventGold], kIchikaID);
}

TEST_F(ChestTest, FriendsRememberEachOtherAndPairedOnesGetGifts) {
  Start();
  const int partner = GirlData::GetFriend(kGirl);
  Arrive('F');
  EXPECT_EQ(SavedRecord().girlFriendStatus[partner], kFriendStatusKnown);

  // Linked friends get a gift from F where others get a memory.
  Gd().girlFriendStatus[kGirl] = Gd().girlFriendStatus[partner] = kFriendStatusLinked;
  Arrive('F');
  Open();
  EXPECT_THAT(Screen(), HasSubstr("Ayaka received|a gift [f]rom Hiroko!|A"));
  EXPECT_EQ(Gd().girlFriendStatus[kGirl], kFriendStatusLinked);
  // Empties the queue as well, so that the next check sees what T adds and nothing else.
  EXPECT_EQ(std::exchange(Gc().addToBag, {}).size(), 1u);

  Arrive('T');
  Open();
  EXPECT_THAT(Screen(), HasSubstr("Ayaka & Hiroko|[T]wice as nice!|Ayaka found 2x"));
  const std::vector<int>& bag = Gc().addToBag;
  // Two pairs: one item up to id 7 twice, then one from id 8 on twice, so both girls get the same.
  ASSERT_THAT(bag, ElementsAre(testing::Le(7), bag[0], testing::Ge(8), bag[2]));
}

TEST_F(ChestTest, WithNoLifeLeftTheChargeCostsTheGirl) {
  // The door is unlocked first, or finding it locked at the end would prove nothing.
  Start("set nLives 0\nset doorUnlocked[11] true");
  Arrive('L');
  // Three seconds shorter than with a life to lose.
  EXPECT_NEAR(Open(), 11.5, 0.3);
  EXPECT_THAT(Screen(), HasSubstr("Ayaka was re-captured!|She will need to be rescued again!"));
  const GameData saved = SavedRecord();
  EXPECT_EQ(saved.nLives, 0);
  EXPECT_EQ(saved.reelStatus[GirlSlot(kGirl)], kReelStatusReel);
  EXPECT_TRUE(saved.girlCaptured[kGirl]);
  EXPECT_FALSE(saved.doorUnlocked[GirlSlot(kGirl)]);
}

TEST_F(ChestTest, TheThiefTakesOnlyWhatTheBagCanReplace) {
  for (const int spare : {kItemTextbook, kItemBlackKneeHigh}) {
    // She wears a sword and ribbon knee highs, and the bag is empty but for the one spare. The
    // textbook can replace the sword, and the black knee highs the ribbon ones.
    Start("set girlEquipment[12] 1\nset girlKHS[12] 6\nset nItems[0..15] 0");
    Gd().nItems[spare] = 1;
    const GameData before = Gd();
    int thefts = 0;
    for (int draw = 0; draw < 200; ++draw) {
      Gd() = before;
      const ChestFind find = ApplyChestEvent(chestEventOhCrudler, kGirl);
      // Less gold means that this draw took money and not a piece she wears.
      if (Gd().nGold < kGold) continue;
      ++thefts;
      const bool sword = spare == kItemTextbook;
      ASSERT_EQ(find.second,
                sword ? "Ayaka's Sword was stolen!" : "Ayaka's Ribbon Knee High were stolen!");
      ASSERT_EQ(Gd().girlEquipment[kGirl], sword ? spare : kItemSword);
      ASSERT_EQ(Gd().girlKHS[kGirl], sword ? kItemRibbonKneeHigh : spare);
      // The spare is now worn, so the bag is empty.
      ASSERT_THAT(Gd().nItems, testing::Each(0));
    }
    // About half of the 200 draws should take a piece, the rest gold.
    EXPECT_NEAR(thefts, 100, 30);
  }
}

TEST_F(ChestTest, TheFaceShowingAtTheTapDecidesTheStake) {
  for (const auto& [face, gold] : {std::pair{":)", kGold + 5000}, {":(", kGold - 5000}}) {
    Start();
    Arrive('Y');
    const std::string wanted = face;
    // Waits for the wanted face to go and then to come back, so the tap falls at the start of its
    // turn and not just before a change.
    ASSERT_TRUE(Game().RunUntil([&] { return Screen().find(wanted) == std::string::npos; }, 1));
    ASSERT_TRUE(Game().RunUntil([&] { return Screen().find(wanted) != std::string::npos; }, 1));
    Open();
    EXPECT_THAT(Screen(), HasSubstr(face));
    EXPECT_EQ(SavedRecord().nGold, gold);
    // A win is queued for show, a loss is not.
    EXPECT_EQ(Gc().addToGold, std::vector<int>(gold > kGold, 5000));
  }
}

TEST_F(ChestTest, ThePreviewHidesWhoeverIsNotKnownYet) {
  Start("set girlChatsRead[44] 2\nset girlChatsRead[55] 2\nset specialEventStatus[11] 3");
  Arrive('J');
  Play("click Chest\nwait 0.5");
  for (const char* name : {"InfinityCG", "SolomonCGShil", "ErikaCG", "YuriaCG", "RinaCGShil"}) {
    // With the half second above, the pictures are looked for at 3.5, 6.5, 9.5, 12.5 and 15.5
    // seconds, so their order is checked too.
    Wait(3);
    EXPECT_TRUE(engine().stage.Find(name)) << name;
  }
}

}  // namespace
}  // namespace nivalune
