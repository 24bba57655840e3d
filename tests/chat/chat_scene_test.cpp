/*
 * Drives the chat scene by button names and script lines, then checks the shown texts, the layout
 * of the boxes and the saved record. Some tests walk through whole sets of chats; others follow
 * single threads whose later tabs depend on decisions or events taken earlier, so the order of the
 * clicks is part of the test. Terminals, tips and the nightly dreams also depend on time, which
 * the tests move on with waits and hours. The last test runs the scene without the folder it reads
 * from.
 */
#include <filesystem>

#include "chat/chat_test.h"
#include "chat/decisions.h"
#include "core/audio/sound_manager.h"
#include "core/effects/paint.h"
#include "core/tables/girl_data.h"
#include "engine/graphics/graphics.h"
#include "engine/platform/services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_search.h"

namespace nivalune {
namespace {

constexpr int kMitsuko = 15;

void ExpectBoxesApartAndTextsInside() {
  // The content's top edge is at 0 and y falls downwards, so each box must begin below the bottom
  // of the one before. After a box from -10 to -50, the next top has to be under -50.
  float above = 0;
  for (Object* box : engine().stage.Find("ChatScroll/Content")->children()) {
    const Rect rect = Widget::Of(*box).LocalRect().Moved(box->position);
    EXPECT_LT(rect.max.y, above) << box->name;
    above = rect.min.y;
    if (Text* text = box->GetInChildren<Text>()) {
      EXPECT_LE(text->MeasuredWidth(), rect.Width()) << text->text;
      EXPECT_LE(text->MeasuredHeight(), rect.Height()) << text->text;
      // A "<" left in the shown text would be markup that wasn't understood.
      EXPECT_EQ(text->ShownText().find('<'), std::string::npos) << text->text;
    }
  }
}

// The parameter is the number of the option taken wherever a choice is offered, so the two runs
// cover both answers.
class EveryChatTest : public ChatTest, public testing::WithParamInterface<int> {};

TEST_P(EveryChatTest, OpensEveryTabAndTakesAllThatItOffers) {
  const std::string option = "Option" + std::to_string(GetParam());
  for (int girl = 1; girl <= kHeroineID; ++girl) {
    SCOPED_TRACE(girl);
    Open(girl);
    for (int tab = 0; tab <= GirlData::GetNChats(girl); ++tab) {
      Play("click Tab" + std::to_string(tab));
      // The way out appears once a tab has nothing left to settle, so the loop presses whatever is
      // offered until then. Four presses have to be enough; a fifth fails the test instead of
      // looping for ever.
      for (int presses = 0; !Offers("NavButton"); ++presses) {
        ASSERT_LT(presses, 4);
        const bool hack = Shows("Hack!");
        // An open terminal goes first, then the option of this run, and an event when neither is
        // there.
        Play("click " + (hack ? "TerminalButton" : Offers(option) ? option : "EventButton"));
        // A terminal types out its whole session before the chat goes on, hence the long wait.
        Wait(hack ? 38 : 0.5);
      }
      ExpectBoxesApartAndTextsInside();
    }
  }
  // Two rewards are the return on a choice that costs gold.
  const GameData saved = SavedRecord();
  EXPECT_GE(std::ranges::count(saved.eventsDone, true), GetParam() == 1 ? 49 : 47);
  EXPECT_EQ(std::ranges::count(saved.terminalsDone, true), 6);
  EXPECT_TRUE(graphics().sprites().missing().empty());
}

INSTANTIATE_TEST_SUITE_P(Answering, EveryChatTest, testing::Values(1, 2));

TEST_F(ChatTest, EverySpecialEventChatIsLaidOutAndLeadsBackToTheStars) {
  for (const int girl : {7, 11, 13, 16, 26, 48, 49, 54, 68}) {
    SCOPED_TRACE(girl);
    // Set again before each Open, because the scene is to be built as a special event for every
    // girl. Its way out is the button to the stars, not the usual one.
    Gc().spEventActive = true;
    Open(girl);
    ExpectBoxesApartAndTextsInside();
    EXPECT_TRUE(Offers("StarsButton"));
  }
}

TEST_F(ChatTest, AFirstChatFillsHerTimeAndIchikaGivesGoldAndTheBowOnce) {
  Play("set girlAdventureTime[1] 0\nset nGold 0\nset selectedGirlID 1\nload Girls\nwait 1");
  Play("click Girl1/Canvas/ChatButton\nuntil Chat 2");
  EXPECT_EQ(SavedRecord().girlAdventureTime[kIchikaID], 100);
  Play("click ChatButton\nclick Tab1");
  // The tab can't be left while its event is untaken.
  EXPECT_FALSE(Offers("NavButton"));
  Play("click EventBox1-5/EventButton\nclick Tab2\nclick EventButton");
  EXPECT_EQ(TimesPlayed(Sound::kotoHit), 1);

  // Reopening after a restart shows that the reward was saved as taken: its text stands there
  // without the button, and neither gold nor bow is given twice.
  Restart();
  Open(kIchikaID, 1);
  EXPECT_TRUE(Shows("700 gold"));
  EXPECT_FALSE(Offers("EventButton"));
  EXPECT_EQ(Gd().nGold, 700);
  EXPECT_EQ(Gd().nItems[kItemKizunaBow], 1);
  Play("click NavButton\nuntil Girls 1");
}

TEST_F(ChatTest, NestedDecisionsFollowEachOtherAndALossStopsAtNoLives) {
  Open(kMitsuko, 3);
  // Tab 3 depends on the decision in tab 2, so it is opened once before that is made and again
  // after.
  EXPECT_TRUE(Shows("still to be settled"));
  Play("click Tab2\nclick Option1\nclick Tab3");
  EXPECT_FALSE(Offers("NavButton"));
  Play("click Option1");
  EXPECT_LT(PlaceOf("coin toss"), PlaceOf("Go in."));
  EXPECT_LT(PlaceOf("Go in."), PlaceOf("The lock clicks"));
  // The outcome is left to chance: 2 means caught. The test reads which one came up and then looks
  // for the matching line below the others.
  const bool caught = Gd().decisionLog[53] == 2;
  EXPECT_LT(PlaceOf("The lock clicks"), PlaceOf(caught ? "Run, kid!" : "A crown on a hat stand"));
  EXPECT_FALSE(Shows("worth losing you"));

  Gd().nLives = 0;
  // The log may already hold a 2 from the play above, so at least one try has to be made after the
  // lives were set to 0. Then it repeats until she is caught.
  do Decide(52, 1);
  while (Gd().decisionLog[53] != 2);
  // The loss must not push the lives below 0; the girl is captured instead.
  EXPECT_EQ(Gd().nLives, 0);
  EXPECT_EQ(Gd().reelStatus[GirlSlot(kMitsuko)], kReelStatusReel);
}

TEST_F(ChatTest, AThreadRevealsAPairButNeverUnlinksOne) {
  Play("set girlFriendStatus[35] 2");
  Open(37, 3);
  Play("click Option1");
  // The same choice touches two girls: 35, already further on, must keep her status, while 31
  // rises to known.
  EXPECT_EQ(SavedRecord().girlFriendStatus[35], kFriendStatusLinked);
  EXPECT_EQ(SavedRecord().girlFriendStatus[31], kFriendStatusKnown);
}

TEST_F(ChatTest, RinasGiftLeadsToHerCaptureOnlyOnce) {
  // Girl 33's tab has nothing to tell until 55's event is taken. It is opened a second time
  // because the scene has to be built anew to show the change.
  Open(33, 5);
  EXPECT_TRUE(Shows("All quiet for now"));
  Open(55, 2);
  Play("click EventButton");
  Open(33, 5);
  EXPECT_TRUE(Shows("Spin it for me"));
  EXPECT_EQ(SavedRecord().reelStatus[GirlSlot(55)], kReelStatusReel);
  Play("set reelStatus[54] 2");
  Open(33, 6);
  EXPECT_TRUE(Shows("knee pads"));
  Open(55, 3);
  EXPECT_TRUE(Shows("fewer stitches"));
}

TEST_F(ChatTest, TheBackKeyAbortsATerminalAndLeavesOnTheThirdPress) {
  Open(40, 2);
  Play("click TerminalButton\nwait 14");
  EXPECT_TRUE(Shows("case loko"));
  // Two presses end the terminal and bring up the lines behind it, but stay in the chat. Just the
  // third one leaves.
  Play("key Escape\nkey Escape");
  EXPECT_FALSE(Shows("case loko"));
  EXPECT_TRUE(Shows("So he has habits"));
  EXPECT_EQ(Scene(), "Chat");
  Play("key Escape\nuntil Girls 1");
}

TEST_F(ChatTest, TheOnScreenBackButtonAbortsATerminalWhileItTypes) {
  Open(40, 2);
  Play("click TerminalButton\nwait 1\nclick BackButton\nwait 0.1");
  EXPECT_EQ(Gc().runningTerminalCoroutine, kTerminalAborted);
  // A typing loop that still sounded would not start again.
  SoundManager::instance->StartTyping();
  EXPECT_EQ(GetServices().audio.TimesPlayed(NameOf(Sound::typing)), 2);
  // Ends the loop that this test itself began, before going on.
  SoundManager::instance->StopTyping();
  Play("click BackButton\nwait 0.1");
  EXPECT_EQ(Scene(), "Chat");
  Play("click BackButton\nuntil Girls 1");
}

TEST_F(ChatTest, TheTipsLeadThroughAirisChats) {
  Play("set reelStatus[5..98] 1\nset gameLevelReached 2");
  Open(kAiriID, 1);
  // A tip comes after about two seconds, so the wait is repeated for the new tab, whose tip is a
  // different one.
  Wait(2.1);
  EXPECT_TRUE(Shows("then click ? for goodies!"));
  Play("click EventBox1-4/EventButton\nclick Tab2");
  EXPECT_FALSE(Shows("for goodies!"));
  Wait(2.1);
  EXPECT_TRUE(Shows("Make a decision"));
}

TEST_F(ChatTest, ATipOverTheLastLineOnTheScreenCanBeReadWhole) {
  Play("set reelStatus[5..98] 1\nset gameLevelReached 2");
  Open(kIchikaID, 1);
  // Looks at three moments, 2.1, 2.4 and 2.7 seconds in, so a bubble that strays off the screen
  // shortly after appearing is caught too.
  for (const double seconds : {2.1, 0.3, 0.3}) {
    Wait(seconds);
    Object* bubble = engine().stage.Find("TipText/Bubble");
    ASSERT_TRUE(bubble);
    const Rect box = ToScreen(*bubble).Bounds(Widget::Of(*bubble).LocalRect());
    // Clipping leaves a box unchanged just when it lies wholly on the screen.
    EXPECT_EQ(box.Clipped(ScreenRect()), box);
  }
}

TEST_F(ChatTest, ThirtyOneDreamsComeOneADay) {
  Play("set introShown true\nset nGold 0\nset nLives 0\nset gameClear true");
  for (int night = 0; night <= kNightFinal; ++night) {
    Play("load MainMenu\nwait 0.3\nhit Moon\nuntil Chat 1");
    EXPECT_FALSE(Offers("NavButton"));
    Play("click EventButton");
    EXPECT_TRUE(Shows("You awake to discover") && Offers("NavButton"));
    ExpectBoxesApartAndTextsInside();
    EXPECT_EQ(Shows("Farewell, Zorine."), night == kNightFinal);

    // Asked for before the day is out, it is not built.
    Play("hours 22.9\nset talkingToVada true\nload Chat");
    EXPECT_FALSE(Offers("EventButton")) << night;
    Play("hours 0.2");
  }
  EXPECT_FALSE(Gc().CanTalkToVada());
  // The sums over all the nights, from 0 gold and 0 lives, so a dream that paid twice or not at
  // all would show.
  EXPECT_EQ(SavedRecord().nGold, 9000);
  EXPECT_EQ(SavedRecord().nLives, 51);
}

TEST_F(ChatTest, OnTheLastNightTheMoonsNameIsGoneAtOnce) {
  Play("set introShown true\nset nightNum 30\nset talkingToVada true\nload Chat\nwait 0.5");
  Object* name = engine().stage.Find("VadaNameHeading");
  ASSERT_TRUE(name && name->shown());
  // The heading still exists and counts as shown, so its paint has to be read: it must be fully
  // transparent after half a second.
  EXPECT_EQ(PaintOf(*name).a, 0) << "its fade has no length";
}

TEST_F(GameTest, AChatWithoutItsFileCanBeLeftAndChangesNothing) {
  namespace fs = std::filesystem;
  const fs::path assets = fs::path(options.dataDir) / "assets";
  fs::create_directory(assets);
  // Links the real asset folders into a folder of the test's own, all but the chats, so those are
  // the one thing the scene can't find.
  for (const fs::path& folder : fs::directory_iterator(ProgramFolder() + "/assets")) {
    if (folder.filename() != "chat") fs::create_symlink(folder, assets / folder.filename());
  }
  options.assetsDir = assets;

  testing::internal::CaptureStderr();
  Play("set currentLevel 99\nset selectedGirlID 1\nload Chat\nclick NavButton\nuntil Girls 1");
  // Compared whole, so a second report or any other output fails as well.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "nivalune: chat/Ichika.xml: the file is missing\n");
  EXPECT_EQ(Gd().girlChatsRead[kIchikaID], 0);
}

}  // namespace
}  // namespace nivalune
