/*
 * Checks the hub's rules as plain functions on a game record, with no scene loaded. Record
 * supplies a save in which little stands in the way, and each test then changes the few fields
 * that its rule looks at. Rules that draw at random get a generator seeded with 1, so a run can be
 * repeated. Spins, the use of items and adventures are covered in turn, by exact answers where the
 * rule is fixed and by counts over many draws where it is not.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/rules/new_game.h"
#include "hub/rules/adventure.h"
#include "hub/rules/item_use.h"
#include "hub/rules/spin.h"

namespace nivalune {
namespace {

// Rich, past every story event, with the girls up to `found` rescued and reels after them.
GameData Record(int found) {
  GameData gd = NewGameData({}, false);
  // Goes by girl number and lets GirlSlot find the place in the list. Record(4), for example,
  // makes girls 1 to 4 rescued and leaves a reel for each number from 5 up to the heroine's.
  for (int id = 1; id <= kHeroineID; ++id) {
    gd.reelStatus[GirlSlot(id)] = id <= found ? kReelStatusGirl : kReelStatusReel;
  }
  gd.nGold = 100000;
  // With either of these two flags unset some late reels are refused, as the spin test shows, and
  // that would hide the refusal a case is after.
  gd.midtroShown = true;
  gd.eventsDone[kKizunaBowEventDone] = true;
  return gd;
}

TEST(SpinRules, RefuseByGoldTutorialAndStory) {
  // An empty message stands for a spin that is allowed. The edit runs last, on top of the record
  // and chapter, and does nothing unless a row supplies one.
  struct Case {
    int reel, found, chapter;
    std::string message;
    void (*edit)(GameData&) = [](GameData&) {};
  };
  // Rows often come in pairs on both sides of a limit: 99 gold is refused and 100 is enough. Reel
  // 7 wants four gems, so two used leaves "2 more gems", three leaves "1 more gem", and four lets
  // the spin through. In the rows for reel 98, having captured girl 91 counts as having her,
  // although her slot still holds a reel.
  const Case cases[] = {
      {2, 1, 2, "Not Enough Gold!", [](GameData& gd) { gd.nGold = 99; }},
      {2, 1, 2, "", [](GameData& gd) { gd.nGold = 100; }},
      {9, 4, 2, "Hmmm, better get #5 first..."},
      {9, 4, 3, ""},
      {7, 5, 2, "Gotta use some gems on it first..."},
      {7, 5, 2, "Gotta use 2 more gems on it...", [](GameData& gd) { gd.nLapisUsed[7] = 2; }},
      {7, 5, 2, "Gotta use 1 more gem on it...", [](GameData& gd) { gd.nLapisUsed[7] = 3; }},
      {7, 5, 2, "", [](GameData& gd) { gd.nLapisUsed[7] = 4; }},
      {65, 64, 5, "Not yet...", [](GameData& gd) { gd.midtroShown = false; }},
      {65, 64, 5, "Not yet...", [](GameData& gd) { gd.reelStatus[0] = kReelStatusDoor; }},
      {75, 73, 5, "Gotta get #74 first..."},
      {76, 74, 5, "Hmmm, better get #75 first..."},
      {77, 75, 5, "Need to get #76 first..."},
      {78, 76, 5, "Hmmm, better get #77 first..."},
      {89, 77, 5, "Gotta get #78 first..."},
      {90, 88, 5, "Gotta rescue 'em all..."},
      {90, 89, 5, ""},
      {90, 88, 6, ""},
      {98, 90, 6, "Gotta get #91 first..."},
      {98, 90, 6, "", [](GameData& gd) { gd.girlCaptured[91] = true; }},
      {99, 97, 6, "Gotta rescue all the others first..."},
      {99, 98, 6, ""}};
  Random random(1);
  for (const Case& each : cases) {
    GameData gd = Record(each.found);
    gd.gameLevelReached = each.chapter;
    each.edit(gd);
    // A missing refusal is turned into an empty one, so one comparison serves both refused and
    // allowed spins.
    EXPECT_EQ(SpinRefusal(gd, each.reel, each.chapter, random).value_or(Refusal()).message,
              each.message)
        << "reel " << each.reel;
  }

  GameData gd = Record(63);
  gd.eventsDone[kKizunaBowEventDone] = false;
  std::set<std::string> messages;
  // The wording is drawn at random, so twenty tries are gathered into a set that must end up with
  // both messages and no third. Taking the value also demands a refusal every time.
  for (int i = 0; i < 20; ++i) messages.insert(SpinRefusal(gd, 64, 5, random).value().message);
  EXPECT_EQ(messages,
            (std::set<std::string>{"I'm missing something...", "Better talk to Ichika..."}));
}

TEST(SpinRules, GemsAndCharmsChangeTheChances) {
  GameData gd = Record(1);
  gd.nLapisUsed[12] = 3;
  EXPECT_EQ(ChancesOf(gd, 12), (SpinChances{900, 20}));
  EXPECT_EQ(ChancesOf(gd, 11), (SpinChances{100, 2}));
  // The changes pile up on one record. Capture lifts the second chance from 2 to 550; gems and
  // charms then bring the pair to 230 and 770, which add up to 1000.
  gd.girlCaptured[11] = true;
  EXPECT_EQ(ChancesOf(gd, 11), (SpinChances{100, 550}));
  gd.nLapisUsed[11] = 10;
  gd.girlKHS[11] = kItemRibbonKneeHigh;
  gd.girlAccessories[11] = {kItemLuckyRibbon};
  EXPECT_EQ(ChancesOf(gd, 11), (SpinChances{230, 770}));

  // Both limits are inclusive: with chances of 400 and 100, draws up to 400 give a door, the next
  // hundred, 401 to 500, give the girl, and 501 leaves the reel.
  for (const auto& [draw, result] : {std::pair{400, kReelStatusDoor},
                                     {401, kReelStatusGirl},
                                     {500, kReelStatusGirl},
                                     {501, kReelStatusReel}}) {
    EXPECT_EQ(SpinResultOf({400, 100}, draw), result) << draw;
  }
}

TEST(ItemRules, EachWishIsFulfilledByItsLastItemAndOnlyWhileUnlocked) {
  const std::pair<int, std::vector<int>> wishes[] = {
      {7, {8, 9}},        {11, {2, 1}}, {13, {1, 2}}, {16, {10, 8, 9}}, {26, {9, 8}},
      {48, {5, 4, 6, 7}}, {49, {5, 1}}, {49, {1, 5}}, {54, {3, 7, 6}},  {68, {7, 2, 3}}};
  for (const auto& [girl, items] : wishes) {
    for (const int status : {kSpecialEventNone, kSpecialEventUnlocked, kSpecialEventComplete}) {
      GameData gd = Record(99);
      gd.catEarsPurchased = true;
      gd.specialEventStatus[girl] = status;
      // The item is put on before the wish is asked about, and earlier ones stay on. For girl 16
      // items 10 and 8 must give false and 9 true, and then only with the wish unlocked, not when
      // it is already complete. Girl 49 is listed in both orders because either item may come
      // last.
      for (const int item : items) {
        if (IsRoleItem(item)) gd.girlEquipment[girl] = item;
        if (IsKneeHigh(item)) gd.girlKHS[girl] = item;
        if (IsAccessory(item)) gd.girlAccessories[girl].push_back(item);
        EXPECT_EQ(FulfilWish(gd, girl, item),
                  status == kSpecialEventUnlocked && item == items.back())
            << "girl " << girl << ", item " << item;
      }
    }
  }
  GameData gd = Record(99);
  gd.specialEventStatus[26] = kSpecialEventUnlocked;
  EXPECT_FALSE(FulfilWish(gd, 26, kItemCatEars)) << "ears from a chest do not count";
}

TEST(ItemRules, Refusals) {
  GameData gd = Record(99);
  // Holds the record by reference, so each edit below is seen by the checks after it. The edits
  // are never undone, which makes their order part of the test.
  const auto refusal = [&](int girl, int item) {
    return ItemRefusal(gd, girl, item).value_or(Refusal()).message;
  };
  EXPECT_EQ(refusal(11, kItemLaceKneeHigh), "Chat first!");
  EXPECT_EQ(refusal(11, kItemChoker), "");
  gd.girlChatsRead[11] = 1;
  EXPECT_EQ(refusal(11, kItemTextbook), "Already equipped!");
  EXPECT_EQ(refusal(11, kItemBlackKneeHigh), "Already worn!");
  EXPECT_EQ(refusal(11, kItemSword), "Erika refuses!");
  gd.specialEventStatus[11] = kSpecialEventUnlocked;
  EXPECT_EQ(refusal(11, kItemSword), "");
  gd.girlAdventureTime[11] = 100;
  EXPECT_EQ(refusal(11, kItemAdvTimePotion), "Can't use. Adv. time already maxed.");
  EXPECT_EQ(refusal(11, kItemLapisLazuli), "Use on a reel, not girl.");
  gd.girlFriendStatus[11] = kFriendStatusLinked;
  EXPECT_EQ(refusal(11, kItemKizunaBow), "Kizuna friend already found!");
  // The girl is still linked from the step above, yet the answer is now about arrows, so the
  // charge must be looked at before the friendship.
  gd.kizunaCharge = 24;
  EXPECT_EQ(refusal(11, kItemKizunaBow), "No Arrows! Try Later.");
}

TEST(AdventureRules, PayByRoleAndSurpriseWithAllowedChestsOnly) {
  const GameData gd = Record(27);
  Random random(1);
  // The keys are views, so the text behind a scene's name has to outlive the outcome that carried
  // it.
  std::map<std::string_view, int> scenes;
  std::set<char> letters;
  std::set<int> amounts;
  for (int i = 0; i < 100000; ++i) {
    const AdventureOutcome outcome = RollAdventure(gd, kIchikaID, kChapterArise, random);
    ++scenes[outcome.scene];
    // The lucky number counts from 0 for A, so 25 is Z.
    if (outcome.scene == "AdventureEvent") letters.insert('A' + outcome.luckyNum);
    if (outcome.scene.empty()) amounts.insert(outcome.gold);
    ASSERT_EQ(outcome.jackpot, outcome.gold == 200);
  }
  EXPECT_EQ(std::string(letters.begin(), letters.end()), "AGHIJKLMNQRSTUVXZ");
  EXPECT_EQ(amounts, (std::set{50, 100, 150, 200}));
  // About 1040 chest events in 100000 rolls, spread over 17 letters, make some 61 for each on
  // average; far fewer rolls could leave an allowed letter unseen. The margins here are about
  // three standard deviations, so a small change in the odds may pass unnoticed.
  EXPECT_NEAR(scenes["AdventureEvent"], 1040, 100);
  EXPECT_NEAR(scenes["CardBattle"], 400, 60);
  EXPECT_NEAR(scenes["Battle"], 560, 70);
}

}  // namespace
}  // namespace nivalune
