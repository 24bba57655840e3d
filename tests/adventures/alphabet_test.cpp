/*
 * Plays the alphabet panel through the real game: letters come from chests, finished words pay
 * items, and the full set awards the item counter. The panel is reached by a chest's continue
 * control or by pressing the counter in the bag. Results are read from the screen text, the live
 * objects and the saved record.
 */
#include "adventures/alphabet/show_letters.h"
#include "chest_test.h"
#include "engine/ui/image.h"

namespace nivalune {
namespace {

using testing::HasSubstr;

// Adds the panel's own steps to the chest helpers.
class AlphabetTest : public ChestTest {
 protected:
  void AwaitPanel() { AwaitControl("AlphabetPanel/ContinueButton"); }
  void Close() { Play("click AlphabetPanel/ContinueButton\nwait 0.3"); }
  // Works from any page, with the bag open or closed: it opens the bag if need be, then turns
  // pages until the container with the counter is current.
  void PressCounter() {
    if (!Gc().bagPanelOpen) Play("click BagButtonOpen\nwait 0.5");
    while (Gc().currentContainer != 3) Play("click NextButton");
    Play("click Item15/Toggle\nwait 0.6");
  }
};

TEST_F(AlphabetTest, CollectingItPaysEachWordOnceAndAwardsAWorkingItemCounter) {
  // Several lives, because the chest of the letter L takes one.
  Start("set gameLevelReached 4\nset nLives 5");
  std::vector<int> paid;
  std::map<char, std::string> screens;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    SCOPED_TRACE(letter);
    Arrive(letter);
    Open();
    // Taken once the chest is open, when its own gift is already in the record. What is gained
    // from here on is the panel's.
    const std::vector<int> before = Gd().nItems;
    Play("click CoButton\nwait 4");
    AwaitPanel();
    const GameData saved = SavedRecord();
    for (size_t id = 0; id < before.size(); ++id) {
      // Adds the id once per piece gained, so a double payment would show as a repeated id. A word
      // pays when its last letter in the alphabet arrives: LACE at L, CATEARS at T. Words finished
      // by the same letter come by item id, so at W the Sword (1) stands before the Wand (3).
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
  // Pressed in between so that PressCounter's own press selects the item afresh.
  Play("click Item15/Toggle");
  PressCounter();
  EXPECT_THAT(Screen(), HasSubstr("All 26 found!"));
  const Object& dial = *engine().stage.Find("AlphabetPanel")->Need<ShowLetters>().timeBG;
  // The award has been given by now, so the dial must stand still over the next second.
  const float turned = dial.rotation;
  Wait(1);
  EXPECT_EQ(dial.rotation, turned) << "the dial turns only in the award";
  Close();
  EXPECT_EQ(SavedRecord().nItems[kItemCounter], 1);
  // More than a day later the counter gives its gift again.
  Play("hours 25");
  PressCounter();
  EXPECT_THAT(Screen(), HasSubstr(" Awarded!"));
}

// Frame by frame: the new letter is seen small where it landed, and the award's colours are never
// mixed on the circle.
TEST_F(AlphabetTest, TheNewLetterStaysWhereItLandsAndTheAwardColoursEveryLetterAlike) {
  // Letters A to Y are there already, so Z completes the set.
  Start("set gameLevelReached 4\nset lettersUnlocked[0..24] true");
  Arrive('Z');
  Open();
  Play("click CoButton");
  const std::vector<Color> rainbow = {
      Color::Hex(0xFF0000), Color::Hex(0xFF7F00), Color::Hex(0xFFFF00), Color::Hex(0x00FF00),
      Color::Hex(0x0000FF), Color::Hex(0x4B0082), Color::Hex(0x9400D3)};
  const auto isRainbow = [&](Color color) { return std::ranges::count(rainbow, color) > 0; };
  bool seenLanded = false, mixed = false;
  std::vector<Color> seen;
  ASSERT_TRUE(Game().RunUntil(
      [&] {
        const Object* flier = engine().stage.Find("NewLetter");
        const Vec2 place = ShowLetters::PlaceOf(25);
        // Landed means shrunk to under half size, exactly above its place and less than 20 over
        // it.
        seenLanded |= flier && flier->scale.x < 0.5f && flier->position.x == place.x &&
                      flier->position.y > place.y && flier->position.y < place.y + 20;
        std::vector<Color> now;
        for (int letter = 0; letter < kChestEvents; ++letter) {
          const Object* shown = engine().stage.Find(fmt::format("AlphabetLetter{}", letter));
          if (shown) now.push_back(shown->Need<Image>().color);
        }
        if (std::ranges::any_of(now, isRainbow)) {
          // Letters may differ before the award. Once one of them has a rainbow colour, all those
          // shown must share it.
          mixed |= std::ranges::count(now, now[0]) != std::ssize(now);
          // Keeps the first sight of each colour, so the comparison below checks the order as well
          // as the full set.
          if (std::ranges::count(seen, now[0]) == 0) seen.push_back(now[0]);
        }
        return engine().stage.Find("AlphabetPanel/ContinueButton") != nullptr;
      },
      200));
  EXPECT_TRUE(seenLanded);
  EXPECT_FALSE(mixed);
  EXPECT_EQ(seen, rainbow) << "each colour in turn";
  EXPECT_FALSE(engine().stage.Find("NewLetter"));
}

TEST_F(AlphabetTest, FromTheBagItTellsWhoFoundWhatAndShowsOnlyCollectedPieces) {
  Start("set gameLevelReached 4\nset lettersUnlocked[17] true\nset letterFoundBy[17] 1");
  Arrive('V');
  Open();
  // V's chest gives one of four pieces by chance, so the test looks up which. Index 2 reads as "3
  // of 4" on the panel.
  const int piece =
      std::ranges::find(Gd().valuablePiecesCollected, true) - Gd().valuablePiecesCollected.begin();
  // From here on the panel has just the saved record to go by.
  Restart();
  Play("load Girls\nwait 0.3");
  PressCounter();
  const std::string button = fmt::format("ValuableButton{}", piece);
  // Letters 17 and 21 are R and V. Nothing else may be pressable, so letters and pieces not yet
  // found must be missing.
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
  // Z is saved on arrival, before the tap, so the record now holds 26 letters but no award.
  Restart();
  Play("load Girls\nwait 0.3");
  PressCounter();  // The day's gift comes first.
  Play("click Item15/Toggle");
  PressCounter();
  AwaitPanel();
  Close();
  EXPECT_EQ(SavedRecord().nItems[kItemCounter], 1);
  // The same eleven words that the first test lists, found in one go although none had been paid
  // before.
  EXPECT_EQ(SavedRecord().completedWords.size(), 11u);
}

}  // namespace
}  // namespace nivalune
