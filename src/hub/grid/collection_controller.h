#pragma once

#include <array>

#include "core/links.h"
#include "core/tables/ids.h"
#include "engine/scene/object.h"

namespace nivalune {

class DoorManager;
class GirlManager;
class ReelManager;
class ScrollView;
class Text;
class Tip;

// Owns the hub's grid, lives on behind the other scenes, and makes the grid show the save record
// at every return. A slot's reel, door and girl are each made when first needed; one is shown.
// The tips are in tips.cpp.
class CollectionController : public Behaviour, public HubLink {
 public:
  static inline Ref<CollectionController> instance;

  static constexpr int kSlots = kAllGirls;

  // All that the hub draws.
  Ref<Object> collectionCanvas;
  Ref<ScrollView> imageScrollRect;
  Ref<Object> collectionContainer;
  // The container's last child, so that coins fly in front of the slots.
  Ref<Object> rewards;
  Ref<Object> collectionHeading, collectionHeading2;
  Ref<Text> foundText;
  Ref<Object> finalButton;
  Ref<Object> changeChapterPanel, introPanel, midtroPanel, advTimePanel, reel7Panel, waitPanel;
  // May be absent.
  Ref<Object> alphabetPanel;
  Ref<Object> star;
  Ref<Tip> tipText1, tipText2;
  Ref<Object> kizunaTipText;
  // Each fills an object for that girl's slot.
  std::function<void(Object&, int girlID)> reelTemplate, doorTemplate, girlTemplate;

  int nReels = 1;
  bool movingStar = false;
  bool doingTutorials = false;
  bool doingGemsTutorials = false;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void SetHubVisible(bool visible) override;
  void SetupCollection() override;
  void ShowWaitPanel() override;
  void TintGirl(int girlID, Color color) override;

  // Each shows that kind of object in the slot, as the record has it, in place of the others.
  ReelManager& MakeReel(int girlID);
  DoorManager& MakeDoor(int girlID);
  GirlManager& MakeGirl(int girlID);
  // For a girl who has just been rescued.
  void RevealGirl(int girlID);
  // What the slot shows now; none for a slot that this chapter does not have.
  Object* SlotObject(int girlID) const;
  GirlManager* Girl(int girlID) const;

  // For a special event that has been fulfilled.
  void LaunchStar();

  void HideTipTexts() override;
  void ActivateTipText() override;
  void DeactivateTipText();
  // With the bag open, stage 1 points at the next page, 2 at the gems and 3 at the reel.
  void ActivateGemsTipText(int stage);
  // The player has been told about gems and has yet to use one on the lesson's reel.
  bool IsGemTutorialDue() const;
  void KizunaTipTextCheck();
  // What moves the tutorial's tips on.
  void TipAfterSpinStart(int girlID);
  void TipAfterSpin(int girlID);
  void TipAfterLastAdventure(int girlID);

 private:
  // By slot status.
  using SlotObjects = std::array<Ref<Object>, 3>;

  Object& ShowInSlot(int girlID, int status);
  void BuildGrid();
  void UpdateFoundText();
  void ScrollToSelectedGirl();
  void ShowDuePanels();
  void FitWindowToBag();
  Routine FlyStar();
  void PointAtAiri();
  void PointAtGems(int stage);
  Tip* TutorialTipOf(int girlID) const;
  Routine DelayActivateGemsTipText();

  std::array<SlotObjects, kSlots> slots_;
  float windowTop_ = 0;
  RoutineHandle starFlight_;
};

}  // namespace nivalune
