/*
 * Drives the hub scene with scripted taps, keys and waits, and checks the tips, panels and cards
 * that lie over its grid. A test first puts a save in place, through the script given to Enter or
 * through PrepareSave, then acts with Play and reads back texts, what is shown, the game flags and
 * the saved record. Much of it hangs on timing: a wait often ends just before or just after the
 * moment when a panel is due to change. Some panels are shown directly through Panel, without the
 * story that would lead to them.
 */
#include "core/effects/movers.h"
#include "core/navigation/change_scene.h"
#include "engine/ui/image.h"
#include "engine/ui/widget_search.h"
#include "hub/grid/tip.h"
#include "hub/hub_test.h"
#include "hub/panels/small_panels.h"
#include "scenes/hub/portrait.h"
#include "scenes/kit/kit.h"

namespace nivalune {
namespace {

class PanelsTest : public HubTest {
 protected:
  // Reaches a panel by its path under the hub's canvas, so a test can show it without meeting the
  // conditions for it. The hub must be loaded first, since the path starts from its live canvas.
  static Object& Panel(const std::string& name) {
    return Hub().collectionCanvas->Child("Panels/" + name);
  }
};

TEST_F(PanelsTest, AnOldSaveIsLedThroughItsFirstSpinChatAndAdventures) {
  options.platform = Platform::kAndroid;
  Enter("set reelStatus[0..99] 0\nset gameLevelReached 1\nset nGold 1000");
  Wait(10);
  // Slot 1 is pressed as Reel1 here and as Girl1 below, so the later click also proves that this
  // spin brought a girl.
  Play("click Reel1\nwait 6");
  EXPECT_EQ(TextAt("IntroPanel/Tip/Bubble/Text"), "Tap to Chat!");
  Play("click Girl1/Canvas/ChatButton\nuntil Chat 1");
  Play("set girlAdventureTime[1] 25");
  Return();
  // Straight after the return the button must still be missing; it has to turn up within the ten
  // seconds waited before the click.
  EXPECT_FALSE(Shown("IntroPanel") || Shown("ContinueButton"));
  Play("wait 10\nclick ContinueButton");
  EXPECT_EQ(TipText(1), "Tap to\nAdventure!");
  EXPECT_EQ(TipText(2), "Tap to\nSpin!");

  const Object& tip = Hub().tipText2->object();
  const Vec2 before = ScreenPosition(tip);
  // Two readings a tenth of a second apart show that the tip keeps moving, and the limit of 25
  // keeps it near slot 2.
  Wait(0.1);
  EXPECT_NE(ScreenPosition(tip), before);
  EXPECT_LT(Distance(ScreenPosition(tip), ScreenPosition(*Hub().SlotObject(2))), 25);

  Play("click Girl1/Canvas/AdventureButton\nclick Reel2");
  EXPECT_EQ(TipText(1), "Tap to\nChat!");
  EXPECT_EQ(TipText(2), "");
  // Tip 2 goes blank once slot 2 is spun and must be back with new words after these 2.3 seconds.
  Wait(2.3);
  EXPECT_EQ(TipText(2), "Tap to\nPlay Level!");
}

TEST_F(PanelsTest, AnOldSaveFileOfEachChapterShowsItsGridAndKeepsItsSpinRules) {
  // An empty refusal means that the spin goes ahead. In the second row girls 1 to 4 are found,
  // nine slots show, and a press on Reel9 is turned down because girl 5 is still missing.
  const struct {
    int found, slots, reel;
    const char* refusal;
  } kChapters[] = {{0, 1, 1, ""},
                   {4, 9, 9, "Hmmm, better get #5 first..."},
                   {9, 27, 27, ""},
                   {27, 54, 54, ""},
                   {54, 90, 65, "Not yet..."},
                   {90, 99, 99, "Not yet..."}};
  for (const auto& chapter : kChapters) {
    SCOPED_TRACE(chapter.found);
    PrepareSave([&](GameData& gd) {
      gd.gameDataCreationVersion = "1.02";
      // The level reached is the same for each row, so the differing slot counts follow from the
      // girls found alone.
      gd.gameLevelReached = kChapterArrival;
      gd.nGold = 5000;
      std::ranges::fill(gd.reelStatus, kReelStatusReel);
      // Overwrites the start of the list just filled with reels; in the other order the reels
      // would wipe out the girls.
      std::fill_n(gd.reelStatus.begin(), chapter.found, kReelStatusGirl);
    });
    Enter();
    EXPECT_EQ(SlotsShown("Girl") + SlotsShown("Reel"), chapter.slots);
    EXPECT_EQ(Shown("IntroPanel"), chapter.found == 0);
    const std::string reel = fmt::format("Reel{}", chapter.reel);
    Play("click " + reel);
    EXPECT_EQ(Bubble(reel), chapter.refusal);
    // Gold in the save drops below 5000 exactly when no refusal was given, so a refused spin must
    // cost nothing.
    EXPECT_EQ(SavedRecord().nGold < 5000, Bubble(reel).empty());
  }
}

TEST_F(PanelsTest, TheGemLessonLeadsFromTheReelThroughTheBagAndBack) {
  Enter(R"(set reelStatus[5..99] 0
           set reelStatus[4] 2
           set gameLevelReached 2
           set eventsDone[45] true
           set nItems[13] 4
           set nGold 2000)");
  Play("click Reel7\nwait 6.1");
  EXPECT_THAT(TextAt("Reel7Panel/HeroTextBox/HeroText"), HasSubstr("Airi was talking about"));
  EXPECT_EQ(engine().stage.Find("Reel7Panel/ContinueButton/Text")->Need<Text>().text,
            "OK\n<size=\"19\">return to game</size>");
  Play("click ContinueButton");
  for (const auto& [words, press] : {std::pair{"Click to Open!", "BagButtonOpen"},
                                     {"Click!", "NextButton"},
                                     {"Click!", "NextButton"},
                                     {"Click!", "NextButton"},
                                     {"Click Gem\nto Select!", "Item13"},
                                     {"Click Reel to\nUse Gems!", "Reel7"}}) {
    // Each tip is checked before its press, since the press brings on the next one. It must also
    // point at the very object that is pressed.
    EXPECT_EQ(TipText(), words);
    EXPECT_EQ(Hub().tipText1->target, engine().stage.Find(press));
    Play(fmt::format("click {}", press));
  }
  // The loop's last press put one gem on the reel, and these three use up the rest of the four.
  // The press after them is a spin, and the gold ends at 1500 out of 2000.
  Play("click Reel7\nclick Reel7\nclick Reel7");
  EXPECT_EQ(TipText(), "");
  Play("click Reel7");
  EXPECT_EQ(Gd().nGold, 1500);
}

TEST_F(PanelsTest, NoTapGoesThroughAPanelAndEachClearsItsFlag) {
  Enter();
  // This spot is tapped while a panel covers it. A tap that got through would start a level and
  // leave the Girls scene.
  const Vec2 door = ScreenPosition(*Hub().SlotObject(8));
  for (const char* name : {"WaitPanel", "Reel7Panel", "AdvTimePanel", "MidtroPanel"}) {
    Panel(name).Show();
    Game().Tap(door);
    EXPECT_EQ(Scene(), "Girls") << name;
    Play("load Shop");
    Return();
    EXPECT_FALSE(IsHubCovered() || Shown(name)) << name;
  }
  Select(kItemCounter);
  ASSERT_TRUE(Gc().alphabetPanelActive);
  Game().Tap(door);
  EXPECT_EQ(Scene(), "Girls");
  Play("load Shop");

  // Raised while away in the shop, so that the panel comes up by itself on the return.
  Gc().showMidtroPanel = true;
  Return();
  Wait(18.5);
  EXPECT_TRUE(Gc().doingMidtroPanel);
  // The panel still holds after 18.5 seconds and must let go by 19.1. The same tap then starts a
  // run, which shows that the earlier taps were aimed at a working door.
  Wait(0.6);
  Game().Tap(door);
  Play("until Run 1");
}

TEST_F(PanelsTest, TheBackKeyClosesEachPanelAndTheOptions) {
  options.platform = Platform::kAndroid;
  Enter();
  for (const char* name : {"WaitPanel", "Reel7Panel", "AdvTimePanel", "MidtroPanel"}) {
    Panel(name).Show();
    Play("wait 1\nkey Escape");
    EXPECT_FALSE(IsHubCovered() || Shown(name)) << name;
  }
  // The music is switched off before the key is pressed, so the saved record also shows that
  // closing this way keeps the changed option.
  Play("click OptionsButton\nwait 0.5\nclick MusicOnButton\nkey Escape\nwait 0.1");
  EXPECT_FALSE(IsHubCovered() || Shown("OptionsPanel") || SavedRecord().music);
}

TEST_F(PanelsTest, TheWaitPanelOffersWhatCanHelp) {
  options.platform = Platform::kAndroid;
  const std::string broke = R"(set reelStatus[1..99] 0
                               set reelStatus[4] 2
                               set gameLevelReached 2
                               set girlAdventureTime[1] 25
                               set girlAdventureTime[5] 0
                               set girlAdventuresDone[5] 0
                               set nGold 0)";
  // Each change is made after girl 1 has gone on her adventure, so it alone decides what further
  // help is on offer. With no change the panel still offers a talk and quitting.
  for (const auto& [change, button, scene] :
       {std::tuple{"", "TalkToAiriButton", "Chat"},
        {"", "QuitButton", "MainMenu"},
        {"set girlAdventureTime[5] 25", "AdvWithAiriButton", "Girls"},
        {"set eventsDone[45] true", "VisitShopButton", "Shop"}}) {
    Enter(broke);
    Play("click Girl1/Canvas/AdventureButton");
    Play(change);
    Play(fmt::format("wait 7.1\nclick {}\nuntil {} 1", button, scene));
    EXPECT_FALSE(Gc().doingWaitPanel) << button;
    // The count starts at 0 and the comparison yields 0 or 1, so exactly one adventure must be
    // counted in the case that stays in Girls, and none in the others.
    EXPECT_EQ(Gd().girlAdventuresDone[kAiriID], Scene() == "Girls") << button;
  }
}

TEST_F(PanelsTest, TheSecretSlidesPlayTheirCutInsAndClose) {
  Enter("set gameClear true");
  ChangeScene::SecretButtonPressed();
  for (const char* name : {"Infinity", "Erika", "Yuria", "Rina", "Airi", "Zorine"}) {
    Play("key Space\nwait 1");
    EXPECT_EQ(Gc().moePanel->Child("Picture").Need<Image>().sprite.name(),
              std::string("CutIn/") + name);
    // Together with the second above, this gives each picture 7.6 seconds to finish before the
    // next press.
    Wait(6.6);
  }
  Play("key Space\nkey Space\nwait 1\nkey Space\nwait 1.2");
  EXPECT_FALSE(Gc().secretPanel->active() || Gc().moePanelActive);
  EXPECT_EQ(Gc().selectedGirlID, kHeroineID);
}

TEST_F(PanelsTest, TheCardsThatNothingCallsUpWorkWhenShown) {
  Enter();
  Panel("ChangeChapterPanel").Show();
  Panel("SeekPanel").Show();
  Wait(3);
  EXPECT_EQ(TextAt("ChapterName/Text"), "Accomplishment");
  EXPECT_EQ(TextAt("CollectionText"), "Seek");
  // By 16.2 seconds after they were shown both cards must have put themselves away, with nothing
  // pressed.
  Wait(13.2);
  EXPECT_FALSE(Shown("ChangeChapterPanel") || Shown("SeekPanel"));

  Panel("SpEventPanel").Show();
  // Showing the panel is enough to raise its flag, and its close button has to lower it again.
  EXPECT_TRUE(Gc().spEventActive);
  Play("click CloseButton");
  EXPECT_FALSE(Gc().spEventActive || Shown("SpEventPanel"));
}

TEST_F(PanelsTest, ExtrasShowWhatHasBeenEarned) {
  Enter("set level90CutsceneShown true\nset reelStatus[0..98] 2");
  for (const bool storyDone : {false, true}) {
    // Changed in the live record between two openings, so the buttons must be worked out afresh
    // when the options open again.
    Gd().eventsDone[kStoryRunDone] = storyDone;
    Play("click OptionsButton\nwait 0.5");
    EXPECT_TRUE(Shown("ReplayLevel90Button") && !Shown("ReplayEndingButton"));
    EXPECT_EQ(Shown("MarathonButton"), storyDone);
    Play("click OptionsPanel/Panel/CloseButton\nwait 0.1");
  }
}

TEST_F(PanelsTest, ABouncingTextStandsOverTheFirstSlot) {
  Enter();
  Object& label = AddLabel(*Hub().collectionCanvas, "Label", {}, "Here").object();
  label.Add<BouncingText>();
  const Vec2 slot = ScreenPosition(*Hub().SlotObject(kIchikaID));
  float highest = 0;
  // Going one frame at a time catches the top of the bounce, which a single long wait would step
  // over.
  for (int frame = 0; frame < 75; ++frame) {
    Game().Frame();
    EXPECT_NEAR(ScreenPosition(label).x, slot.x, 0.1);
    highest = std::max(highest, ScreenPosition(label).y - slot.y);
  }
  EXPECT_NEAR(highest, 30, 1);
}

TEST_F(PanelsTest, AScenesPortraitShowsItsGirlAsSheIsDressed) {
  Play("set girlAccessories[7] 8 10");
  // Girl 7 is drawn when she is selected, but the darkness battle overrides the selection with
  // Ichika, and so does having nobody selected. The choker must go with girl 7 and not stay on for
  // Ichika.
  for (const auto& [selected, darkness, name] :
       {std::tuple{7, false, "Mayuko"}, {7, true, "Ichika"}, {0, false, "Ichika"}}) {
    Gc().selectedGirlID = selected;
    Gc().battlingDarkness = darkness;
    LoadTestScene("Test", [](Object& scene) {
      AddGirlProfilePic(scene, "Girl", {0, 0, 200}, {.nameSize = 30});
    });
    EXPECT_EQ(TextAt("Girl/Canvas/NameText"), name);
    EXPECT_EQ(Shown("Choker"), selected == 7 && !darkness);
    EXPECT_FALSE(Shown("Ribbon"));
  }
}

}  // namespace
}  // namespace nivalune
