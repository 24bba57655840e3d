/*
 * Plays the hub's grid of 99 slots, where each slot shows a door, a reel or a girl, through taps,
 * spins, gifts, links and scrolling. GridTest adds to HubTest the screen point of a slot, a hit
 * test for whether that point is uncovered, and control over the next spin. Scripts write fields
 * of the record directly, so a Return is usually needed to rebuild the grid from them. Outcomes
 * are read from the saved record, often while an animation is still running, and from the stage
 * once it has ended. Arrays differ in their index: reelStatus and doorUnlocked start at 0 for girl
 * 1, while most others use her ID.
 */
#include "core/tables/colors.h"
#include "core/tables/level_data.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget_search.h"
#include "hub/grid/bar_controller.h"
#include "hub/grid/girl_manager.h"
#include "hub/grid/gold_pools.h"
#include "hub/hub_test.h"

namespace nivalune {
namespace {

class GridTest : public HubTest {
 protected:
  static Vec2 SlotPoint(int girlID) { return ScreenPosition(*Hub().SlotObject(girlID)); }
  static bool InReach(int girlID) {
    // False whenever something else, such as an open panel, lies over the slot's point.
    return HitAt(SlotPoint(girlID)).object == Hub().SlotObject(girlID);
  }
  // So that the next spin draws a number in that range.
  static void RigSpin(int least, int most) {
    // Draws from a copy, so looking ahead doesn't move the real generator; Next then moves it one
    // step at a time until the coming draw fits. Nothing else may draw before the spin, and the
    // range must overlap 1 to 1000 or the search never ends.
    const auto next = [] { return Random(engine().random).Int(1, 1000); };
    while (next() < least || next() > most) engine().random.Next();
  }
};

TEST_F(GridTest, ADoorOpensIntoAGirlWhoAdventuresIsDressedAndReplaysHerLevel) {
  Enter("set nItems[1] 1\nset nItems[5] 1\nset nItems[8] 2\nset nItems[12] 1");
  Play("click Door3\nuntil Run 1");
  EXPECT_EQ(Gc().selectedGirlID, 3);
  // The same door in two countings: index 2 in the array, but number 3 in doorJustUnlocked.
  Play("set doorUnlocked[2] true\nset doorJustUnlocked 3");
  Return();
  EXPECT_TRUE(Shown("Door3/Lock"));
  Return();
  EXPECT_FALSE(Shown("Door3/Lock")) << "the lock falls away only once";

  Play("click Door3\nwait 1.5");
  EXPECT_EQ(TextAt("Girl3/Canvas/NameText"), "Rena");
  EXPECT_FALSE(Shown("Door3"));
  Play("click Girl3/Canvas/ChatButton\nuntil Chat 1");
  // This has to be overwritten with 45 below, so that one adventure can be afforded and a second
  // can't.
  EXPECT_EQ(Gd().girlAdventureTime[3], kAdventureTimeMax) << "her first chat rests her";
  Play(
      "set currentLevel 99\nclick BackButton\nuntil Girls 1\nset girlAdventureTime[3] 45\nwait "
      "0.2");

  Play("click Girl3/Canvas/AdventureButton");
  // She starts with 300 gold, so the adventure must have paid at least 50, and the label must show
  // exactly what was added.
  EXPECT_GE(Gd().nGold, 350);
  EXPECT_EQ(TextAt("GoldLabel0"), fmt::format("+{}", Gd().nGold - 300));
  // The tap goes to the screen point, because the button no longer takes presses. It must not fall
  // through to the card behind, which would start her level.
  Game().Tap(ScreenPosition(Hub().Girl(3)->object().Child("Canvas/AdventureButton")));
  Wait(1);
  EXPECT_EQ(Scene(), "Girls") << "a tap on the spent control is no tap on her";
  // An adventure costs 25, so 45 becomes 20, and the bar shows 20 of 100.
  EXPECT_EQ(Gd().girlAdventureTime[3], 20);
  EXPECT_FLOAT_EQ(Hub().Girl(3)->adventureBar->bar->fillAmount, 0.2f);
  EXPECT_TRUE(Shown("Girl3/Canvas/ChatBubble"));

  for (const int item : {kItemSword, kItemBuckleKneeHigh, kItemCatEars, kItemAdvTimePotion}) {
    Select(item);
    Play("click Girl3");
    // Cat ears stay selected after use because a second pair is held; the others were the last of
    // their kind.
    EXPECT_EQ(Gc().isItemSelected, item == kItemCatEars) << "the last one is deselected";
  }
  EXPECT_FALSE(Shown("Girl3/Canvas/ChatBubble"));
  Play("click Girl3\nuntil Run 1");

  Enter();
  EXPECT_TRUE(Shown("Girl3/Portrait/Worn/CatEars"));
  EXPECT_EQ(Hub().Girl(3)->badge->color, kWpSalmon);
  EXPECT_EQ(Gd().girlAdventureTime[3], 100);
  EXPECT_EQ(Gd().girlAdventuresDone[3], 1);
  // Positions 1 and 5 are used up and position 8 falls from 2 to 1, as she is wearing one pair.
  EXPECT_THAT(std::vector(Gd().nItems.begin(), Gd().nItems.begin() + 9),
              testing::ElementsAre(1, 0, 0, 0, 1, 0, 0, 0, 1));

  Select(kItemTakeOffAllAccessories);
  Play("click Girl3");
  EXPECT_FALSE(Shown("Girl3/Portrait/Worn/CatEars"));
  // Taking the ears off puts them back in the bag, from 1 to 2.
  EXPECT_EQ(SavedRecord().nItems[kItemCatEars], 2);
}

TEST_F(GridTest, ASurpriseIsPaidForAndSavedBeforeItsScene) {
  // Just enough for one adventure: 25 - 25 leaves the 0 checked below. The loop then steps the
  // generator until its next draw from 1 to 100 is 77, which brings a surprise.
  Enter("set girlAdventureTime[1] 25");
  while (Random(engine().random).Int(1, 100) != 77) engine().random.Next();
  Play("click Girl1/Canvas/AdventureButton\nwait 0.1");
  EXPECT_THAT(Scene(), testing::AnyOf("AdventureEvent", "Battle", "CardBattle"));
  EXPECT_EQ(Gc().selectedGirlID, 1);
  // The cost is already in the save when the new scene starts, so quitting during it can't give
  // the time back.
  EXPECT_EQ(SavedRecord().girlAdventureTime[1], 0);
  EXPECT_EQ(SavedRecord().nGold, 300);
}

TEST_F(GridTest, AReelTakesGemsMissesAndWins) {
  Enter("set reelStatus[11] 0\nset nItems[13] 3\nset nGold 400");
  Select(kItemLapisLazuli);
  // Two gems raise the chance from 80% to 90% and the third press is refused, so one of the three
  // gems is left.
  Play("click Reel12\nclick Reel12\nclick Reel12\nwait 1");
  EXPECT_EQ(TextAt("Reel12/Canvas/Labels/Chance/ChanceText"), "Door Chance\n90% (80% + 10%)");
  EXPECT_EQ(Bubble("Reel12"), "Door chance already maxed!");
  EXPECT_EQ(SavedRecord().nItems[kItemLapisLazuli], 1);
  Play("click BagButtonClose\nwait 2");
  EXPECT_EQ(Bubble("Reel12"), "");

  // At 90% the draws up to 900 win, so this range is a sure miss.
  RigSpin(921, 1000);
  Play("click Reel12\nclick Reel12\nwait 2.3");
  // One spin costs 200, so 400 would have become 0 had the second tap counted.
  EXPECT_EQ(SavedRecord().nGold, 200) << "a spinning reel takes no second tap";
  EXPECT_THAT(Bubble("Reel12"), testing::AnyOf("Unlucky. Try again!", "Never give up!"));

  RigSpin(1, 900);
  Play("click Reel12");
  // The win is saved as soon as the reel is tapped, but the door appears only when the spin is
  // over.
  EXPECT_EQ(SavedRecord().reelStatus[11], kReelStatusDoor);
  EXPECT_FALSE(Shown("Door12"));
  Wait(2.3);
  EXPECT_TRUE(Shown("Door12"));
  EXPECT_FALSE(Shown("Reel12"));
}

TEST_F(GridTest, ARefusalDuringTheBubblesFadeShowsItOpaqueAgain) {
  Enter("set reelStatus[11] 0\nset nItems[13] 3");
  Select(kItemLapisLazuli);
  Play("click Reel12\nclick Reel12\nclick Reel12\nwait 2.2");
  Object& bubble = *engine().stage.Find("Reel12/Canvas/ErrorPanel");
  // References, not copies, so the checks below read the colours as they change.
  const Color& plate = bubble.Need<Image>().color;
  const Color& words = bubble.Child("ErrorText").Need<Text>().color;
  EXPECT_LT(plate.a, 0.9f);
  EXPECT_LT(words.a, 0.9f);
  // The new refusal must restart the bubble's clock as well as its opacity. It is still solid
  // after 1.5 seconds, fading at 2.2 and gone by 2.9.
  Play("click Reel12\nwait 1.5");
  EXPECT_EQ(plate.a, 1);
  EXPECT_EQ(words.a, 1);
  Wait(0.7);
  EXPECT_LT(words.a, 0.9f) << "and then it fades again";
  Wait(0.7);
  EXPECT_FALSE(bubble.shown());
}

TEST_F(GridTest, AGirlWonIsFreeEvenIfTheHubIsLeftDuringTheSpin) {
  Enter("set reelStatus[10] 0\nset girlCaptured[11] true\nset nGold 750");
  // Accessory 8 is the cat ears' item number. It is set after entering, so the hub must be entered
  // again to draw it.
  Play("set girlAccessories[11] 8");
  Return();
  EXPECT_TRUE(Shown("Reel11/Canvas/Labels/ProfilePic/Worn/CatEars")) << "as she was last dressed";
  RigSpin(101, 650);
  // Leaves at once, in the middle of the spin. The result must already be saved, and the girl
  // stands in the slot on return without the reel finishing.
  Play("click Reel11\nload Chat");
  EXPECT_FALSE(SavedRecord().girlCaptured[11]);
  Return();
  EXPECT_TRUE(Shown("Girl11"));
  EXPECT_FALSE(Shown("Reel11"));
  Wait(8);
  EXPECT_TRUE(Gc().moePanelActive);
  Wait(0.4);
  EXPECT_FALSE(Gc().moePanelActive);
  EXPECT_EQ(TimesPlayed(Sound::gentleSuccess), 1);
}

TEST_F(GridTest, TheBowLinksAPairAndSpendsArrowsOnWrongOnes) {
  Enter("set reelStatus[0..98] 2\nset eventsDone[9] true\nset nItems[14] 1\nset kizunaCharge 49");
  Select(kItemKizunaBow);
  // An arrow takes 25 charge, so 49 shows as one whole arrow.
  EXPECT_EQ(TextAt("Item14/QuantityCanvas/ItemTotal"), "x1");
  // The second tap on girl 3 takes her out again, which lets girl 2 be the first of the pair.
  Play("click Girl3\nclick Girl3\nclick Girl2");
  EXPECT_TRUE(Shown("Girl2/KizunaGlow"));
  Play("click Girl41");
  EXPECT_EQ(TextAt("SelectedHeading"), "Kizuna Friends - Success!");
  EXPECT_EQ(Hub().Girl(2)->card->color, kDarkBlueColor);
  EXPECT_EQ(SavedRecord().girlFriendStatus[41], kFriendStatusLinked);
  // A right pair costs nothing.
  EXPECT_EQ(SavedRecord().kizunaCharge, 49);

  Play("click Girl3\nclick Girl4");
  EXPECT_EQ(Bubble("Girl4"), "They're not Kizuna Friends!");
  // A wrong pair costs an arrow: 49 - 25 = 24, too little for another. The selection, the glow and
  // the coloured cards must all go with it.
  EXPECT_EQ(SavedRecord().kizunaCharge, 24);
  EXPECT_FALSE(Gc().isItemSelected);
  EXPECT_FALSE(Shown("Girl3/KizunaGlow"));
  EXPECT_EQ(Hub().Girl(2)->card->color, kWhite);

  // Everyone but girl 1 is now linked, so the tip and the final button appear, and one arrow's
  // charge is enough to aim at her.
  Play("set girlFriendStatus[2..99] 2\nset kizunaCharge 25");
  EXPECT_TRUE(Shown("KizunaTipText") && Shown("FinalButton"));
  Select(kItemKizunaBow);
  Play("click Girl1\nuntil Zorine 1");
}

TEST_F(GridTest, AFulfilledWishLaunchesTheStarAndCoinsFallAway) {
  Enter("set reelStatus[6] 2\nset specialEventStatus[7] 1\nset nItems[9] 1");
  Select(kItemLuckyRibbon);
  Play("click Girl7");
  EXPECT_EQ(SavedRecord().specialEventStatus[7], kSpecialEventFulfilled);
  // The star starts outside the screen, and half a second later it must have flown into view.
  EXPECT_LT(ScreenPosition(*Hub().star).y, 0);

  GoldCoinPool::instance->SpawnGold(7, 29);
  GoldLabelPool::instance->SpawnGoldLabel(7, 1000);
  Wait(0.5);
  EXPECT_TRUE(ScreenRect().Contains(ScreenPosition(*Hub().star)));
  // Coins are numbered from 0, so 29 gold gives two of them.
  EXPECT_TRUE(Shown("GoldCoin1") && !Shown("GoldCoin2"));
  EXPECT_EQ(engine().stage.Find("GoldLabel0")->Need<Text>().color, kMsGold);
  Wait(3);
  EXPECT_FALSE(Hub().movingStar || Shown("GoldCoin1") || Shown("GoldLabel0"));
}

TEST_F(GridTest, TheBarShowsTheShareOfItemsFoundWithHalvesToEven) {
  // Eight items make eighths, whose percentages can end in a half: 1/8 is 12.5 and gives 12, 3/8
  // is 37.5 and gives 38. With all eight found the text is empty.
  int level = 2;
  while (LevelData::ItemsPlaced(level) != 8) ++level;
  Enter("set reelStatus[0..98] 2");
  for (const auto& [found, text] :
       {std::pair{"1", "12%"}, {"1 2 3", "38%"}, {"1 2 3 4 5 6 7 8", ""}}) {
    Play(fmt::format("set levelItemsCollected[{}] {}", level, found));
    Return();
    EXPECT_EQ(TextAt(fmt::format("Girl{}/Canvas/ItemsPercentText", level)), text);
  }
  BarController& bar = *Hub().Girl(level)->adventureBar;
  bar.UpdateAdvBar(-25);
  EXPECT_FLOAT_EQ(bar.bar->fillAmount, 0.75f);
}

// An adventure shows her adventure time on the bar beside the share of items found; a girl with
// nothing to find keeps whatever her bar last showed.
TEST_F(GridTest, AnAdventureLeavesTheShareShownAndABarWithNothingToFindIsLeftAlone) {
  int level = 2;
  while (LevelData::ItemsPlaced(level) != 8) ++level;
  int bare = 2;
  while (LevelData::ItemsPlaced(bare) != 0) ++bare;
  Enter(fmt::format(
      "set reelStatus[0..98] 2\nset levelItemsCollected[{}] 1 2 3\nset girlAdventureTime[0..99] "
      "100",
      level));
  for (const int girl : {level, bare}) {
    Play(fmt::format("click Girl{}/Canvas/AdventureButton\nwait 1", girl));
    // Both girls start at 100 and pay 25, so either bar shows 0.75, although one has 3 of 8 items
    // found and the other has none to find.
    EXPECT_FLOAT_EQ(Hub().Girl(girl)->adventureBar->bar->fillAmount, 0.75f) << girl;
  }
  EXPECT_EQ(TextAt(fmt::format("Girl{}/Canvas/ItemsPercentText", level)), "38%");
  Return();
  // The rebuild puts the share of items back, 3/8 or 0.375, while the other bar still holds the
  // adventure's value.
  EXPECT_FLOAT_EQ(Hub().Girl(level)->adventureBar->bar->fillAmount, 3 / 8.f);
  EXPECT_FLOAT_EQ(Hub().Girl(bare)->adventureBar->bar->fillAmount, 0.75f);
  EXPECT_FALSE(Shown(fmt::format("Girl{}/Canvas/KneeHighs", bare)));
  EXPECT_FALSE(Shown(fmt::format("Girl{}/Canvas/ItemsPercentText", bare)));
}

TEST_F(GridTest, EveryRebuildShowsExactlyWhatTheRecordHolds) {
  Enter("set reelStatus[0..99] 0");
  // The largest chapter comes first, so the step down to chapter 1 has to hide 98 slots that were
  // showing.
  for (const auto& [chapter, slots] :
       {std::pair{6, 99}, {1, 1}, {2, 9}, {3, 27}, {4, 54}, {5, 90}}) {
    Gd().gameLevelReached = chapter;
    Return();
    EXPECT_EQ(SlotsShown("Reel"), slots) << chapter;
  }
  Play(R"(set reelStatus[0..98] 2
          set gameLevelReached 7
          set eventsDone[9] true
          set eventsDone[45] true
          set kizunaBow true
          set lettersUnlocked[0..25] true)");
  Return();
  EXPECT_TRUE(Shown("FullMark") && Shown("FinalButton"));
  // Leaves an item selected on purpose, so that the new game starts from as much leftover state as
  // possible.
  Select(kItemKizunaBow);

  Gc().ClearDataAndStartNewGame();
  Play("load Intro\nset kizunaBow true");
  Return();
  // One girl and 98 doors fill the 99 slots, so nothing from the full grid above has stayed
  // behind.
  EXPECT_EQ(SlotsShown("Girl"), 1);
  EXPECT_EQ(SlotsShown("Door"), 98);
  EXPECT_EQ(SlotsShown("Reel"), 0);
  EXPECT_THAT(ShownTexts(), Not(testing::Contains(testing::AnyOf("Locked", "Gold door"))))
      << "a locked door has no words";
  EXPECT_FALSE(Shown("FullMark") || Shown("FinalButton") || Shown("BagPanel"));
  // Lets the lock play out its fall, then locks the door again. The rebuilt lock must have its
  // full colour and keep nothing from the animation.
  Play("set doorUnlocked[1] true\nset doorJustUnlocked 2\nload Girls\nwait 3");
  Play("set doorUnlocked[1] false");
  Return();
  EXPECT_EQ(engine().stage.Find("Door2/Lock")->Need<Image>().color, kSomeRedColor);
  // Item 13 shares its page with 14 and 15, so the page is open and their labels are missing for
  // their own sake, not because the page is hidden.
  Select(kItemLapisLazuli);
  EXPECT_FALSE(Shown("Item14/QuantityCanvas") || Shown("Item15/QuantityCanvas"));
  EXPECT_FALSE(Shown("Item14/SelectedPanel"));
}

TEST_F(GridTest, ScrollsToItsEndAndOpensAtTheLastLevelOnEveryScreen) {
  for (const ScreenSize size : {ScreenSize{720, 1280}, {1080, 2340}, {1536, 2048}}) {
    for (const Platform platform : {Platform::kLinux, Platform::kAndroid}) {
      SCOPED_TRACE(fmt::format("{} wide, platform {}", size.width, static_cast<int>(platform)));
      // Both options must be set before Enter, which restarts the game with them.
      options.size = size;
      options.platform = platform;
      Enter("set eventsDone[45] true");
      const int x = size.width / 2;
      for (int swipe = 0; swipe < 12; ++swipe) {
        // A phone is swiped upwards from three quarters of its height, while a desktop turns the
        // wheel. Twelve rounds must reach slot 99 on every size.
        Play(IsPhone(platform) ? fmt::format("drag {0} {1} {0} 300 0.2", x, size.height * 3 / 4)
                               : fmt::format("wheel {} 600 -8", x));
      }
      Wait(0.5);
      ASSERT_EQ(Scene(), "Girls") << "a drag is no tap";
      ASSERT_TRUE(InReach(99));

      for (const int level : {99, 1, 9, 48, 89, 91}) {
        Gc().selectedGirlID = level;
        Return();
        // Cleared after the grid has opened at that level, so that the number checked below can
        // only have come from the tap.
        Gc().selectedGirlID = 0;
        Game().Tap(SlotPoint(level));
        Play("until Run 1");
        EXPECT_EQ(Gc().selectedGirlID, level);
      }
    }
  }
}

TEST_F(GridTest, AFingerTapsOnlyIfItLiftsNearItsStartAndStoppedNoGlide) {
  options.platform = Platform::kAndroid;
  Enter();
  // Plays one offset a frame and lifts the finger at the last of them, so the list must not be
  // empty.
  const auto stroke = [&](std::vector<float> offsets) {
    const Vec2 start = SlotPoint(5);
    Game().PushPointer(TouchPhase::kBegan, start);
    for (const float offset : offsets) {
      Game().Frame();
      Game().PushPointer(TouchPhase::kMoved, start + Vec2{offset, 0});
    }
    Game().Frame();
    Game().PushPointer(TouchPhase::kEnded, start + Vec2{offsets.back(), 0});
    Wait(0.1);
  };
  // The limit lies between 29 and 30 pixels and is judged at the lift: a finger that strayed to 60
  // but came back to 29 still taps.
  stroke({30});
  EXPECT_EQ(Scene(), "Girls");
  stroke({60, 29});
  EXPECT_EQ(Scene(), "Run");

  Return();
  // The quick drag leaves the grid gliding. The tap that follows stops it and must not also open
  // the slot under the finger.
  Play("drag 360 1000 360 600 0.1\ntap 360 700\nwait 0.1");
  EXPECT_EQ(Scene(), "Girls");
}

TEST_F(GridTest, TheFirstRowCanBeScrolledOutFromUnderTheBagAndItsHelp) {
  Enter("set gameLevelReached 2");
  const Vec2 before = SlotPoint(1);
  Play("click BagButtonOpen\nwait 0.1");
  EXPECT_TRUE(Shown("HelpPanel"));
  // Opening the bag covers the first row without moving the grid.
  EXPECT_EQ(SlotPoint(1), before);
  EXPECT_FALSE(InReach(1));
  // Scrolls past the usual top. Without that extra room the first row could not be reached while
  // the bag and its help are open.
  Play("wheel 360 900 10");
  EXPECT_TRUE(InReach(1));
}

}  // namespace
}  // namespace nivalune
