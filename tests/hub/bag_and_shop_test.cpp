/*
 * Plays the bag and the shop through the hub, checking what is selected, what the headings say and
 * what a purchase does to gold and stock. Both suites are aliases of HubTest, so Enter restarts
 * the game, runs its script against the record and loads the hub. Enter without a script therefore
 * shows what was really saved. Items are chosen with Select, which opens the bag and turns its
 * pages, while purchases go through the shop's buttons.
 */
#include "hub/hub_test.h"
#include "hub/shop_manager.h"

namespace nivalune {
namespace {

using BagTest = HubTest;
using ShopTest = HubTest;

TEST_F(BagTest, OneItemIsSelectedAtATimeAndTheHelpFollows) {
  Enter("set nItems[8] 1\nset nItems[10] 1200\nset nItems[2] 7");
  Play("click BagButtonOpen\nclick HelpButton");
  EXPECT_EQ(TextAt("HelpHeading"), "Equipping Items");
  EXPECT_EQ(TextAt("Item2/QuantityCanvas/ItemTotal"), "x7");

  Select(kItemChoker);
  // A new choice replaces the old one, but an item with none in stock leaves the choice as it was.
  Select(kItemCatEars);
  Select(kItemLuckyRibbon);  // None is held.
  EXPECT_EQ(Gc().selectedItemID, kItemCatEars);
  EXPECT_EQ(TextAt("SelectedHeading"), "Cat Ears Selected");
  EXPECT_EQ(TextAt("HelpHeading"), "Cat Ears");
  EXPECT_EQ(TextAt("Item10/QuantityCanvas/ItemTotal"), "x1,200");

  // Turning the page drops the selection, and the help goes back to the general words for that
  // page.
  Play("click NextButton");
  EXPECT_FALSE(Gc().isItemSelected);
  EXPECT_EQ(TextAt("HelpHeading"), "Using Special Items");
  Select(kItemAdvTimePotion);
  Play("load Chat");
  EXPECT_FALSE(Gc().isItemSelected || Shown("BagPanel") || Shown("HelpPanel"));
}

TEST_F(BagTest, TheCounterGivesItsRewardOnceAndOtherwiseShowsTheAlphabet) {
  Enter("set lettersUnlocked[0..25] true\nset eventsDone[9] true");
  const Object& alphabet = *Hub().alphabetPanel;
  // The label must be read before the counter is pressed, because the reward starts a 21 hour wait
  // that replaces "Ready!".
  Select(kItemLapisLazuli);
  EXPECT_EQ(TextAt("Item15/QuantityCanvas/ItemTotal"), "Ready!");
  Select(kItemCounter);
  EXPECT_THAT(TextAt("SelectedHeading"), HasSubstr(" Awarded!"));
  EXPECT_TRUE(SavedRecord().omegaToolsUsed);
  // The press that grants the reward must not open the alphabet as well.
  EXPECT_FALSE(alphabet.active());
  Wait(1.5);
  EXPECT_THAT(TextAt("Item15/QuantityCanvas/ItemTotal"), HasSubstr("20:59:5"));

  Select(kItemCounter);
  Select(kItemCounter);
  EXPECT_EQ(TextAt("SelectedHeading"), "Alphabet Progress...");
  EXPECT_TRUE(alphabet.active());

  // Outside the hub the counter and the bow can still be pressed, but they only say where they can
  // be used.
  Play("load Chat");
  Select(kItemCounter);
  EXPECT_EQ(TextAt("SelectedHeading"), "View In Collection Area...");
  Select(kItemKizunaBow);
  EXPECT_EQ(TextAt("SelectedHeading"), "Use In Collection Area...");
}

TEST_F(ShopTest, SellsWithinTheGoldAndTheLimitAndTheGoodsFlyIntoTheBag) {
  Enter("set eventsDone[45] true\nset metSolomon true\nset nGold 1600\nset nItems[8] 98");
  // With 98 held and a limit of 99, one is all that can be bought. Both plus and minus are
  // refused, which gives the two errors.
  Play("click ShopButton\nuntil Shop 1\nclick ShopItem8\nclick PlusButton\nclick MinusButton");
  EXPECT_EQ(TimesPlayed(Sound::error), 2);
  Play("click BuyButton\nwait 2\nclick ShopItem8");
  EXPECT_THAT(PressableNames(), Not(testing::Contains("BuyButton")));
  // Calls the purchase directly, since the button is gone: BuyItem must check the limit itself.
  ShopManager::instance->BuyItem();
  EXPECT_EQ(TimesPlayed(Sound::error), 3);
  EXPECT_EQ(TimesPlayed(Sound::happyConfirm), 1);

  Play("click CloseButton\nclick ShopItem15");
  EXPECT_EQ(TextAt("BuyButton/Text"), "Buy For\n26,000 Gold");
  Play("click CloseButton\nclick ShopItem9");
  // The cat ears took 300, leaving 1300 gold at 100 a ribbon. Plus stops at 13 however often it is
  // pressed, and one minus makes 12, or 1200 gold.
  for (int i = 0; i < 14; ++i) Play("click PlusButton");
  Play("click MinusButton");
  EXPECT_EQ(TextAt("BuyButton/Text"), "Buy For\n1200 Gold");
  Play("click BuyButton");
  // One flying copy for the cat ears and ten for the twelve ribbons, so the copies stop at ten
  // while the stock gets all twelve.
  EXPECT_EQ(engine().stage.FindTagged("SmallItemGoldOrHeart").size(), 1 + 10);
  Play("click BackButton\nuntil Girls 1");

  Enter();
  EXPECT_EQ(Gd().nGold, 100);
  EXPECT_EQ(Gd().nItems[kItemCatEars], 99);
  EXPECT_EQ(Gd().nItems[kItemLuckyRibbon], 12);
  EXPECT_EQ(Gd().itemsPurchased[kItemLuckyRibbon], 12);
  EXPECT_TRUE(Gd().catEarsPurchased);
}

TEST_F(ShopTest, TheRunsCounterIsSoldOnceAndOnlyOnDesktops) {
  // One is already in stock, and the purchase must leave it at one and not make it two.
  Enter("set metSolomon true\nset nGold 60000\nset nItems[15] 1");
  Play("load Shop\nclick ShopItem15\nclick BuyButton");
  EXPECT_TRUE(SavedRecord().omegaTools);
  EXPECT_EQ(Gd().nItems[kItemCounter], 1);
  Play("load Shop");
  EXPECT_THAT(PressableNames(), Not(testing::Contains("ShopItem15")));

  options.platform = Platform::kAndroid;
  Enter();
  Play("load Shop");
  EXPECT_FALSE(Shown("ShopItem15"));
  EXPECT_EQ(TextAt("ShopItem9/Price/Text"), "300");
}

TEST_F(ShopTest, EachKeeperGreetsOnceInTurn) {
  Enter("set level90CutsceneShown true");
  // The order matters: the second keeper appears only after the first has been dismissed.
  for (const std::string keeper : {"Solomon", "Billy"}) {
    Play("load Shop");
    EXPECT_TRUE(Shown(keeper + "Panel") && Shown(keeper + "Title"));
    Play("wait 10.1\nclick ContinueButton");
  }
  Enter();
  Play("load Shop");
  EXPECT_FALSE(Gc().doingSolomonPanel || Gc().doingBillyPanel || Shown("SolomonTitle"));
}

}  // namespace
}  // namespace nivalune
