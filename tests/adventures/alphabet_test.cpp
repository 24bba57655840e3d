#include "chest_test.h"

namespace nivalune {
namespace {

using testing::HasSubstr;

class AlphabetTest : public ChestTest {
 protected:
  void AwaitPanel() { AwaitControl("AlphabetPanel/ContinueButton"); }
  void Close() { Play("click AlphabetPanel/ContinueButton\nwait 0.3"); }
  void PressCounter() {
    if (!Gc().bagPanelOpen) Play("click BagButtonOpen\nwait 0.5");
    while (Gc().currentContainer != 3) Play("click NextButton");
    Play("click Item15/Toggle\nwait 0.6");
  }
};

TEST_F(AlphabetTest, CollectingItPaysEachWordOnceAndAwardsAWorkingItemCounter) {
  Start("set gameLevelReached 4\nset nLives 5");
  std::vector<int> paid;
  std::map<char, std::string> screens;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    SCOPED_TRACE(letter);
    Arrive(letter);
    Open();
    const std::vector<int> before = Gd().nItems;
    Play("click CoButton\nwait 4");
    AwaitPanel();
    const GameData saved = SavedRecord();
    for (size_t id = 0; id < before.size(); ++id) {
      paid.insert(paid.end(), saved.nItems[id] - before[id], id);
    }
    screens[letter] = Screen();
    Close();
    ASSERT_FALSE(Gc().alphabetPanelActive || Gc().showAlphabetPanel);
  }
  // LACE, MIC, RIBBON, CHOKER, RIBBONKHS, LAPIS, CATEARS, BUCKLE, ADV, SWORD, WAND and the award.
  EXPECT_THAT(paid, ElementsAre(7, 2, 9, 10, 6, 13, 8, 5, 12, 1, 3, 15));
  for (const auto& [letter, words] : {std::pair{'C', "Good!"},
                                      {'D', "Nice!"},
                                      {'L', "Bonus Prize:\nLace KHS x1\nWell Done!"},
                                      {'O', "O for Awesome!"},
                                      {'W', "Bonus Prizes:\nSword x1\nWand x1\nWell Done!"},
                                      {'Y', "Unbelievable!"},
                                      {'Z', "You got the Item Counter!"}}) {
    EXPECT_THAT(screens[letter], HasSubstr(words));
  }

  PressCounter();
  EXPECT_THAT(Screen(), HasSubstr(" Awarded!"));
  Play("click Item15/Toggle");
  PressCounter();
  EXPECT_THAT(Screen(), HasSubstr("All 26 found!"));
  Close();
  EXPECT_EQ(SavedRecord().nItems[kItemCounter], 1);
  Play("hours 25");
  PressCounter();
  EXPECT_THAT(Screen(), HasSubstr(" Awarded!"));
}

TEST_F(AlphabetTest, FromTheBagItTellsWhoFoundWhatAndShowsOnlyCollectedPieces) {
  Start("set gameLevelReached 4\nset lettersUnlocked[17] true\nset letterFoundBy[17] 1");
  Arrive('V');
  Open();
  const int piece =
      std::ranges::find(Gd().valuablePiecesCollected, true) - Gd().valuablePiecesCollected.begin();
  Restart();
  Play("load Girls\nwait 0.3");
  PressCounter();
  const std::string button = fmt::format("ValuableButton{}", piece);
  EXPECT_THAT(PressableNames(),
              testing::UnorderedElementsAre("AlphabetLetter17", "AlphabetLetter21", button,
                                            "ContinueButton"));
  Play("click AlphabetLetter17");
  EXPECT_THAT(Screen(), HasSubstr("Ichika saw a [R]ainbow."));
  Play("click AlphabetLetter21");
  EXPECT_THAT(Screen(), HasSubstr("Ayaka found some [V]aluable information."));
  Play("click AlphabetLetter21\nclick " + button);
  EXPECT_THAT(Screen(), Not(HasSubstr("[V]")));
  EXPECT_THAT(Screen(), HasSubstr(fmt::format("{} of 4", piece + 1)));
  Close();
  EXPECT_FALSE(Gc().isItemSelected);
}

TEST_F(AlphabetTest, AnAwardMissedByEndingTheGameAtTheLastChestIsStillGiven) {
  Start("set gameLevelReached 4\nset lettersUnlocked[0..24] true");
  Arrive('Z');
  Restart();
  Play("load Girls\nwait 0.3");
  PressCounter();  // The day's gift comes first.
  Play("click Item15/Toggle");
  PressCounter();
  AwaitPanel();
  Close();
  EXPECT_EQ(SavedRecord().nItems[kItemCounter], 1);
  EXPECT_EQ(SavedRecord().completedWords.size(), 11u);
}

}  // namespace
}  // namespace nivalune
