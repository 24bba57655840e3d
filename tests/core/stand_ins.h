#pragma once

#include "core/effects/blinks.h"
#include "core/links.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

// The other side of the core's links, reduced to note-taking.

namespace nivalune {

struct StandInBar : Behaviour, TopBar {
  int bagRefreshes = 0;
  bool chatCounter = false;

  // Fills the bar's references with plain objects, so that core code can use them as it would the
  // real ones. The order matters: the texts hang under maraTimes, which the first loop creates,
  // and the blinking texts sit on the objects of two of those texts.
  void OnCreate() override {
    current.Register(*this);
    for (Ref<Object>* part : {&shopButton,        &backButton,
                              &replayButton,      &secretButton,
                              &optionsButton,     &bagImage,
                              &bagButtonOpen,     &bagButtonClose,
                              &kizunaChargeIcon,  &kizunaBowOverlay,
                              &otDetector,        &otDetectorR,
                              &maraRestartButton, &maraRestartFreeButton,
                              &maraQuitButton,    &maraTimes,
                              &levelTime,         &bestLevelTimeFM,
                              &newPBIcon,         &currentPBTitle,
                              &cheerGirl}) {
      *part = object().AddChild("Part");
    }
    for (Ref<Text>* text :
         {&maraStatusText, &maraStatusText2, &maraTimeText, &levelTimeText, &finalTimeText}) {
      *text = maraTimes->AddChild("Text").Add<Text>();
    }
    maraTimeBlinkingText = maraTimeText->object().Add<BlinkingText>();
    finalTimeBlinkingText = finalTimeText->object().Add<BlinkingText>();
    Gc().topUI = object();
  }
  void UpdateGold() override {}
  void UpdateLives() override {}
  void UpdateBagItems() override { ++bagRefreshes; }
  void ShowKizunaChargeIcon() override {}
  // Stays true once set; a test that needs to see a second call must clear it itself.
  void ActivateOTR() override { chatCounter = true; }
  bool FlashLevelTime() override { return false; }
};

// A test writes status and haul for the core to read, and reads from start what the core handed
// over last; an earlier start is overwritten.
struct StandInRunner : Behaviour, RunnerLink {
  Status status;
  Haul haul;
  ChainedStart start;

  void OnCreate() override { current.Register(*this); }
  Status RunStatus() const override { return status; }
  void SetPressedEscape() override {}
  Haul LevelHaul() const override { return haul; }
  void EnterChainedLevel(const ChainedStart& given) override { start = given; }
};

// The real start-up, with every scene empty.
class CoreTest : public GameTest {
 protected:
  void Enter(const std::string& scene) {
    for (const char* name : {"Girls", "Run", "Chat", "Shop", "MarathonMode", "Credits", "Intro",
                             "Infinity", "MainMenu"}) {
      // The builder does nothing, so a change of scene works by name but brings no objects of its
      // own.
      Game().game.stage.AddScene(name, [](Object&) {});
    }
    LoadTestScene(scene);
  }

  template <class T>
  T& AddToScene() {
    // The stage owns the new object, so the reference is good only as long as that object lives.
    return Game().game.stage.scene().AddChild("StandIn").Add<T>();
  }

  StandInBar& AddBar() { return Game().game.stage.lasting().AddChild("Bar").Add<StandInBar>(); }
};

}  // namespace nivalune
