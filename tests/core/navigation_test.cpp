#include "core/navigation/change_scene.h"
#include "core/stand_ins.h"

namespace nivalune {
namespace {

// A battle still under way against Ichika. It registers itself as the current one when created,
// which is how the navigation code finds it.
struct StandInBattle : Behaviour, BattleLink {
  void OnCreate() override { current.Register(*this); }
  bool IsMatchOver() const override { return false; }
  int BattlingGirl() const override { return kIchikaID; }
};

using Navigation = CoreTest;

TEST_F(Navigation, TheBackKeyLeadsOutOfEachScene) {
  const struct {
    const char* from;
    const char* setUp;
    const char* to;
  } cases[] = {
      {"Intro", "", "Run"},
      {"Intro", "set currentLevel 99", "Girls"},
      {"Chat", "set gameLevelReached 6", "Infinity"},
      {"Chat", "set eventsDone[45] true", "Girls"},
      {"Shop", "set shopReferrer Run", "Run"},
      {"Battle", "set battlingDarkness true", "Run"},
      {"AdventureEvent", "", "Girls"},
      {"Run", "", "Run"},
      {"Run", "set currentLevel 99", "Girls"},
      {"Run", "set currentLevel 99\nset runningMarathon true", "MarathonMode"},
  };
  for (const auto& [from, setUp, to] : cases) {
    // Writes a fresh record for each row, so that flags set for one case do not carry over to the
    // next.
    PrepareSave([](GameData&) {});
    Enter(from);
    Play(setUp);
    Play("key Escape");
    EXPECT_EQ(Scene(), to) << from << ": " << setUp;
  }
}

TEST_F(Navigation, SkippingAReplayedIntroEndsTheReplay) {
  Enter("Intro");
  Play("set replayIntroButtonPressed true\nkey XboxY");
  EXPECT_FALSE(Gc().replayIntroButtonPressed);
  EXPECT_TRUE(SavedRecord().introShown);
  EXPECT_EQ(Gc().selectedGirlID, 2);
}

TEST_F(Navigation, TheKeyClosesHubPanelsAndQuitsOnlyOnADesktop) {
  for (const Platform platform : {Platform::kAndroid, Platform::kLinux}) {
    options.platform = platform;
    Restart();
    Enter("Girls");
    const Object& panel = engine().stage.scene().AddChild("MidtroPanel");
    Play("set doingMidtroPanel true\nkey Escape");
    EXPECT_FALSE(panel.shown() || Gc().doingMidtroPanel);
    // The same single press both closes the panel and, on the desktop, quits.
    EXPECT_EQ(engine().quitting(), platform == Platform::kLinux);
  }
}

TEST_F(Navigation, LeavingABattleCostsALifeOrTheGirl) {
  Play("set nLives 1");
  // The first departure spends the last life and keeps the girl. The second finds no life left, so
  // her slot goes back to the reel and nLives stays at 0.
  for (const int slotAfter : {kReelStatusGirl, kReelStatusReel}) {
    Enter("CardBattle");
    // Added after Enter(), to the scene that is then current; each round needs a new one.
    AddToScene<StandInBattle>();
    Play("key Escape");
    EXPECT_EQ(SavedRecord().nLives, 0);
    EXPECT_EQ(SavedRecord().reelStatus[GirlSlot(kIchikaID)], slotAfter);
  }
  EXPECT_TRUE(SavedRecord().girlCaptured[kIchikaID]);
}

TEST_F(Navigation, LeavingALevelUnderWayCostsALifeAndItsGold) {
  Enter("Run");
  StandInRunner& runner = AddToScene<StandInRunner>();
  // With the key in hand at level 64 the press is swallowed: no scene change and no sound.
  runner.status = {.levelStarted = true, .gotKey = true};
  Play("set currentLevel 99\nset selectedGirlID 64\nset collectedGoldStore 20\nkey Escape");
  EXPECT_EQ(Scene(), "Run") << "the midtro plays out";
  EXPECT_EQ(TimesPlayed(Sound::backButton), 0);

  runner.status.gotKey = false;
  engine().clock.timeScale = 0.3f;
  Play("key Escape");
  EXPECT_EQ(Scene(), "Girls");
  EXPECT_EQ(engine().clock.timeScale, 1);
  EXPECT_EQ(SavedRecord().nLives, 2);
  // The 20 gold collected in the level are taken off the initial 300.
  EXPECT_EQ(SavedRecord().nGold, 280);
}

TEST_F(Navigation, ThePlayButtonShowsWhatIsDue) {
  Enter("MainMenu");
  // The rows add up, as nothing is reset between them. An unseen intro wins over the level
  // reached, and the level 90 cutscene, once shown, opens the hub.
  for (const auto& [setUp, scene] : {std::pair{"set gameLevelReached 6", "Intro"},
                                     {"set introShown true", "Infinity"},
                                     {"set level90CutsceneShown true", "Girls"}}) {
    Play(setUp);
    ChangeScene::IntroOrGirls();
    Wait(0.1);
    EXPECT_EQ(Scene(), scene);
  }
}

}  // namespace
}  // namespace nivalune
