#pragma once

#include "core/run_time_state.h"
#include "engine/scene/behaviour.h"

// The panels that talk to the player in the hub and the shop. Each fades in with the
// FadeCanvasGroup on its object whenever it is shown.

namespace nivalune {

class Text;
class Tip;

// A panel that holds one of the controller's flags while it is up, and whose button comes only
// when there has been time to read. Whatever hides it clears the flag.
class StoryPanel : public Behaviour {
 public:
  StoryPanel(bool PlayState::*flag, float delay) : flag_(flag), delay_(delay) {}

  Ref<Object> continueButton;

  virtual void ReturnToGame();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // After the delay.
  virtual void ShowButtons();

 private:
  Routine AwaitButtons();

  bool PlayState::*flag_;
  float delay_;
};

// Explains adventure time after the first chat with Ichika.
class AdvTimePanel : public StoryPanel {
 public:
  AdvTimePanel() : StoryPanel(&PlayState::doingAdvTimePanel, 10) {}
  void ReturnToGame() override;
};

// Explains why the seventh reel wants gems.
class Reel7Panel : public StoryPanel {
 public:
  Reel7Panel() : StoryPanel(&PlayState::doingReel7Panel, 6) {}

  Ref<Text> heroText, buttonText;
  // On the button, until Airi has given her gems.
  Ref<Object> airi;

  void OnCreate() override;
  void ReturnToGame() override;
};

// Offers ways on to a player who is running out of gold.
class WaitPanel : public StoryPanel {
 public:
  WaitPanel() : StoryPanel(&PlayState::doingWaitPanel, 7) {}

  Ref<Text> heroText;
  Ref<Object> visitShopButton, talkToAiriButton, advWithAiriButton, quitButton;

  void OnCreate() override;
  void VisitShop();
  void ChatToAiri();
  void AdventureWithAiri();
  void QuitAndReturn();

 private:
  void ShowButtons() override;
};

class SolomonPanel : public StoryPanel {
 public:
  SolomonPanel() : StoryPanel(&PlayState::doingSolomonPanel, 6) {}
};

class BillyPanel : public StoryPanel {
 public:
  BillyPanel() : StoryPanel(&PlayState::doingBillyPanel, 10) {}
};

// The interlude in which Ichika is locked up again. It has no button and ends by itself.
class MidtroPanel : public Behaviour {
 public:
  // With a FadeImage.
  Ref<Object> prisonDoor;
  // Its second half. The story run comes to the hub only after she has got out.
  Ref<Object> resolve, escaped;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine Play();
};

// Greets a player who has found nobody yet and points at the first reel, which it leaves within
// reach. After the first spin it is only a tip to chat.
class IntroPanel : public Behaviour {
 public:
  Ref<Object> greeting, secondLine;
  Ref<Tip> tip;

  void OnEnable() override;
  void ShowTapToChatTip();

 private:
  Routine Greet();
  Routine TurnIntoChatTip();
};

}  // namespace nivalune
