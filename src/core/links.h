#pragma once

#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

// What the core asks of the layers above it. A behaviour derives from one of these as well, and
// calls `Interface::current.Register(*this)` in its creation step.

namespace nivalune {

class BlinkingText;
class Text;

// The behaviour that now serves an interface; absent once that behaviour is gone.
template <class Interface>
class Link {
 public:
  template <class Owner>
  void Register(Owner& owner) {
    owner_ = static_cast<Behaviour*>(&owner);
    interface_ = &owner;
  }

  operator Interface*() const { return owner_ ? interface_ : nullptr; }
  Interface* operator->() const { return *this; }

 private:
  Ref<Behaviour> owner_;
  Interface* interface_ = nullptr;
};

// The top bar. Its builder sets every field; the core decides which parts show in which scene.
class TopBar {
 public:
  static inline Link<TopBar> current;

  Ref<Object> shopButton, backButton, replayButton, secretButton, optionsButton;
  Ref<Object> bagImage, bagButtonOpen, bagButtonClose;
  Ref<Object> kizunaChargeIcon, kizunaBowOverlay, otDetector, otDetectorR;
  Ref<Object> maraRestartButton, maraRestartFreeButton, maraQuitButton;
  // Holds the clocks. Child 0 is the marathon's; children 3 and 4 belong to the final countdown.
  Ref<Object> maraTimes;
  Ref<Object> levelTime, bestLevelTimeFM, newPBIcon, currentPBTitle, cheerGirl;
  // The two status lines are shown and hidden by their objects.
  Ref<Text> maraStatusText, maraStatusText2;
  Ref<Text> maraTimeText, levelTimeText, finalTimeText;
  Ref<BlinkingText> maraTimeBlinkingText, finalTimeBlinkingText;

  virtual void UpdateGold() = 0;
  virtual void UpdateLives() = 0;
  virtual void UpdateBagItems() = 0;
  virtual void ShowKizunaChargeIcon() = 0;
  virtual void ActivateOTR() = 0;
  // True when the level's time is a new best.
  virtual bool FlashLevelTime() = 0;

 protected:
  ~TopBar() = default;
};

// The player of the controller's three reward queues.
class FlyIns {
 public:
  static inline Link<FlyIns> current;

  // Removes the icons that have arrived. If the bag shakes, it stops after 0.85 s for each icon
  // still moving, or after 0.4 s when none is.
  virtual void DestroySmallItems() = 0;
  virtual void AddStuffToBag() = 0;
  virtual void AddLife() = 0;
  virtual void AddGold() = 0;

 protected:
  ~FlyIns() = default;
};

// The bag's button.
class BagLink {
 public:
  static inline Link<BagLink> current;

  // Only called while the bag is open.
  virtual void CloseBag() = 0;

 protected:
  ~BagLink() = default;
};

// The hub's grid, which lives on behind the other scenes.
class HubLink {
 public:
  static inline Link<HubLink> current;

  // Its camera and its canvas.
  virtual void SetHubVisible(bool visible) = 0;
  // Rebuilds the grid.
  virtual void SetupCollection() = 0;
  // Hides the three tip texts and stops their bouncing.
  virtual void HideTipTexts() = 0;
  virtual void ActivateTipText() = 0;
  virtual void ShowWaitPanel() = 0;
  // Nothing when the slot holds no girl object.
  virtual void TintGirl(int girlID, Color color) = 0;

 protected:
  ~HubLink() = default;
};

// The options screen.
class OptionsLink {
 public:
  static inline Link<OptionsLink> current;

  virtual void OpenOptionsPanel() = 0;
  virtual void OptionsPanelClosed() = 0;

 protected:
  ~OptionsLink() = default;
};

// The tap battle or card battle under way.
class BattleLink {
 public:
  static inline Link<BattleLink> current;

  virtual bool IsMatchOver() const = 0;
  virtual int BattlingGirl() const = 0;

 protected:
  ~BattleLink() = default;
};

// The chat under way.
class ChatLink {
 public:
  static inline Link<ChatLink> current;

  // Stops the hacking terminal's routine and hides its panel.
  virtual void StopTerminal() = 0;

 protected:
  ~ChatLink() = default;
};

// The cut-scene on screen.
class CutSceneLink {
 public:
  static inline Link<CutSceneLink> current;

  // Plays its skip sound and leaves as its end would.
  virtual void Skip() = 0;

 protected:
  ~CutSceneLink() = default;
};

// The lead runner of the level under way: the heroine when she runs alone, otherwise Ichika.
class RunnerLink {
 public:
  static inline Link<RunnerLink> current;

  struct Status {
    bool levelStarted = false;
    bool gotKey = false;
    bool dead = false;
    bool carriedByDragon = false;  // `teleportStatus` is 1.
  };

  // What has been picked up in this level.
  struct Haul {
    int gold = 0;
    int gems = 0;
    int lives = 0;
    std::vector<int> pickups{};
  };

  // Where a marathon's next level takes her over.
  struct ChainedStart {
    float x = -4.41f;
    std::optional<float> y{};  // Without one she keeps her height.
    bool stopRequest = false;
    // With one, the camera moves to that height and stops tracking.
    std::optional<float> cameraHeight{};
  };

  virtual Status RunStatus() const = 0;
  virtual void SetPressedEscape() = 0;
  virtual Haul LevelHaul() const = 0;
  // Prepares and sets up the level in `selectedGirlID` within this scene, and puts her at `start`.
  // If she faces left she turns about, with a move speed of 0.
  virtual void EnterChainedLevel(const ChainedStart& start) = 0;

 protected:
  ~RunnerLink() = default;
};

}  // namespace nivalune
