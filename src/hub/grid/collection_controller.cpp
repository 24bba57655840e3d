/*
 * Keeps the objects in the grid's slots in step with the save record. SetupCollection clears old
 * selections and calls BuildGrid, which reads each slot's status and has MakeReel, MakeDoor or
 * MakeGirl show the matching object. All three go through ShowInSlot, which builds an object once,
 * stores it in slots_ and from then on only shows or hides it. BuildGrid also sets nReels, on
 * which the container's height and the scrolling depend.
 */
#include "hub/grid/collection_controller.h"

#include <fmt/format.h>

#include "core/audio/sound_manager.h"
#include "core/game_control.h"
#include "core/rules/progress.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "hub/grid/door_manager.h"
#include "hub/grid/girl_manager.h"
#include "hub/grid/layout.h"
#include "hub/grid/reel_manager.h"
#include "hub/motion.h"

namespace nivalune {
namespace {

// Indexed by the chapter less one, so chapter 3 has 27 slots.
constexpr int kSlotsByChapter[] = {1, 9, 27, 54, 90, 99, 99};
// By slot status.
constexpr const char* kSlotKinds[] = {"Reel", "Door", "Girl"};
// From these girls on, the grid opens scrolled to her, and scrolled to its end.
constexpr int kFirstScrolledGirl = 7;
constexpr int kFirstBottomGirl = 91;

constexpr float kStarFlightTime = 2.2f;
// From the middle of the screen, in screen heights.
constexpr float kStarReach = 0.6f;

}  // namespace

// The first controller outlives its scene, so one made by a later load destroys itself. It must
// return before it replaces instance or registers as the hub.
void CollectionController::OnCreate() {
  if (instance) return object().Destroy();
  instance = this;
  object().KeepAcrossScenes();
  HubLink::current.Register(*this);
}

void CollectionController::OnStart() {
  Gc().SetupScene("GirlsItself");
  SetupCollection();
  Gc().collectionSetup = true;
}

void CollectionController::OnFrame() {
  if (collectionCanvas->shown()) FitWindowToBag();
}

// The window ends where the bag does, so that every row can be scrolled out from under it.
void CollectionController::FitWindowToBag() {
  const float top = Gc().helpPanelActive ? kBelowHelp
                    : Gc().bagPanelOpen  ? kBelowBag
                                         : kBelowTopBar;
  // Adds only the change in top: going from 100 to 250 moves the container by 150, and a frame
  // without a change moves it by 0. Since this runs in each frame, adding top itself would push
  // the grid further and further.
  collectionContainer->position.y += top - std::exchange(windowTop_, top);
  imageScrollRect->widget().size.y = -top;
  // Never shorter than the whole window, or a short grid would move as the bag opens.
  const float screen = Widget::Of(*imageScrollRect->object().parent()).LocalRect().Height();
  // Slots further down have a lower y, hence the minus. With a pitch of 200 and the last slot at
  // -500, the grid is 100 + 500 high, plus the foot. nReels must be up to date here.
  const float grid = kSlotPitch.y / 2 - SlotPosition(nReels).y + kGridFoot;
  Widget::Of(*collectionContainer).size.y = std::max(grid, screen - kBelowTopBar);
}

void CollectionController::SetHubVisible(bool visible) {
  collectionCanvas->SetActive(visible);
  if (visible) return;
  // These are closed one by one, so that showing the canvas again does not bring them back open.
  for (Object* panel : {midtroPanel, advTimePanel, reel7Panel, waitPanel}) panel->Hide();
}

void CollectionController::SetupCollection() {
  GameControl& gc = Gc();
  imageScrollRect->sensitivity = gc.SetScrollSen();
  const bool whanau = gc.gd.decisionLog[kWhanauDecision] == 1;
  collectionHeading->SetActive(!whanau);
  collectionHeading2->SetActive(whanau);
  finalButton->SetActive(gc.gd.eventsDone[kStoryRunDone]);

  // The controller lives on between visits, so what was selected on the last one is dropped here.
  // The glow of a first Kizuna girl is not touched; GirlManager::Initialize hides it when
  // BuildGrid makes her again.
  gc.spEventActive = gc.isItemSelected = false;
  gc.selectedItemID = gc.kizunaFirstGirlID = gc.kizunaSecondGirlID = 0;

  HideTipTexts();
  const bool airiHasGems = !gc.gd.eventsDone[kStoryRunDone] &&
                           gc.gd.gameLevelReached == kChapterAssembly &&
                           IsGirlFound(gc.gd, kAiriID);
  if (airiHasGems || IsGemTutorialDue()) StartRoutine(DelayActivateGemsTipText());

  // Must come before ScrollToSelectedGirl, which needs nReels, the container's new height and an
  // object shown in the selected slot.
  BuildGrid();
  KizunaTipTextCheck();
  ScrollToSelectedGirl();
  ShowDuePanels();
}

void CollectionController::BuildGrid() {
  // Levels beyond the last named chapter use that chapter's entry. The level has to be at least 1,
  // as the index is one less.
  nReels = kSlotsByChapter[std::min(Gc().GetGameLevel(), kChapterAccomplishment) - 1];
  for (int girlID = 1; girlID <= kSlots; ++girlID) {
    const int status = Gd().reelStatus[GirlSlot(girlID)];
    // An earlier build with more slots may have left an object here.
    if (girlID > nReels) {
      if (Object* stale = SlotObject(girlID)) stale->Hide();
    } else if (status == kReelStatusGirl) {
      MakeGirl(girlID);
    } else if (status == kReelStatusDoor) {
      MakeDoor(girlID);
    } else {
      MakeReel(girlID);
    }
  }
  UpdateFoundText();
  // Done now rather than in the next frame, because the scrolling that follows works with the
  // container's height.
  FitWindowToBag();
}

void CollectionController::UpdateFoundText() {
  foundText->text = fmt::format("{} / {}", std::min(TotalGirlsFound(Gd()), kSlots), kSlots);
}

// Position 1 is the top of the grid and 0 its end. Past kChapterAssembly with 54 slots, girl 40 is
// scrolled to, girl 60 lies beyond the grid and gives its end, and girl 3 or no girl gives the
// top. In the last branch the ID is within nReels, so BuildGrid has put an object in her slot and
// SlotObject is not null.
void CollectionController::ScrollToSelectedGirl() {
  const int girlID = Gc().selectedGirlID;
  if (girlID < kFirstScrolledGirl || girlID > kSlots || Gc().GetGameLevel() <= kChapterAssembly) {
    imageScrollRect->SetNormalizedPosition(1);
  } else if (girlID >= kFirstBottomGirl || girlID > nReels) {
    imageScrollRect->SetNormalizedPosition(0);
  } else {
    imageScrollRect->ScrollTo(*SlotObject(girlID));
  }
}

void CollectionController::ShowDuePanels() {
  GameControl& gc = Gc();
  gc.doingChapterChange = false;
  changeChapterPanel->Hide();
  // It may have been left open on the way out, and its flag would then keep every tap away.
  if (!gc.showAlphabetPanel) gc.alphabetPanelActive = false;
  if (alphabetPanel) alphabetPanel->SetActive(gc.showAlphabetPanel);
  introPanel->SetActive(gc.GetGameLevel() == kChapterArrival);
  // Reading the flag also clears it, so the panel opens for one setup only. The same goes for
  // advTimePanel below.
  midtroPanel->SetActive(std::exchange(gc.showMidtroPanel, false));
  if (std::exchange(gc.doAdvTimePanel, false)) advTimePanel->Show();
}

// The status doubles as the index into the slot's three objects and into kSlotKinds. wanted is a
// reference into slots_, so assigning the spawned object also stores it for the next call.
Object& CollectionController::ShowInSlot(int girlID, int status) {
  Ref<Object>& wanted = slots_[GirlSlot(girlID)][status];
  if (Object* present = SlotObject(girlID); present && present != wanted) present->Hide();
  if (!wanted) {
    const auto& build = status == kReelStatusGirl   ? girlTemplate
                        : status == kReelStatusDoor ? doorTemplate
                                                    : reelTemplate;
    wanted = collectionContainer->Spawn(kSlotKinds[status] + std::to_string(girlID),
                                        [&](Object& slot) { build(slot, girlID); });
    wanted->tag = kSlotKinds[status];
    // Taking over the index of rewards puts the new slot in front of it in the list, which keeps
    // rewards the last child.
    wanted->SetSiblingIndex(rewards->SiblingIndex());
  }
  wanted->Show();
  return *wanted;
}

// The object may have been built long ago, so its look is reset at every call. MakeDoor and
// MakeGirl do the same through Initialize.
ReelManager& CollectionController::MakeReel(int girlID) {
  auto& reel = ShowInSlot(girlID, kReelStatusReel).Need<ReelManager>();
  reel.ResetReel();
  return reel;
}

DoorManager& CollectionController::MakeDoor(int girlID) {
  auto& door = ShowInSlot(girlID, kReelStatusDoor).Need<DoorManager>();
  door.Initialize();
  return door;
}

GirlManager& CollectionController::MakeGirl(int girlID) {
  auto& girl = ShowInSlot(girlID, kReelStatusGirl).Need<GirlManager>();
  girl.Initialize();
  return girl;
}

// The record must already say that she is found, since the count is read from it. MakeGirl comes
// before Appear because its Initialize switches off the very effects that Appear starts.
void CollectionController::RevealGirl(int girlID) {
  MakeGirl(girlID).Appear();
  UpdateFoundText();
  Gc().HighlightGirlsIfNecessary(girlID);
}

// ShowInSlot hides the present object before it shows another, so the first active one is the
// answer. An ID of 0, used for no girl, gives null.
Object* CollectionController::SlotObject(int girlID) const {
  if (girlID < 1 || girlID > kSlots) return nullptr;
  for (Object* object : slots_[GirlSlot(girlID)]) {
    if (object && object->active()) return object;
  }
  return nullptr;
}

GirlManager* CollectionController::Girl(int girlID) const {
  const Object* slot = SlotObject(girlID);
  return slot ? slot->Get<GirlManager>() : nullptr;
}

void CollectionController::ShowWaitPanel() { waitPanel->Show(); }

void CollectionController::TintGirl(int girlID, Color color) {
  if (GirlManager* girl = Girl(girlID)) girl->Tint(color);
}

void CollectionController::LaunchStar() {
  PlaySound(Sound::magicChime);
  // Without this, two flights would move the same star at once.
  starFlight_.Stop();
  starFlight_ = StartRoutine(FlyStar());
}

// With a screen 1000 high the star goes from -600 to 600, so it starts and ends beyond the edges
// at 500. It makes one and a half turns on the way.
Routine CollectionController::FlyStar() {
  const float reach = Widget::Of(*star->parent()).LocalRect().Height() * kStarReach;
  movingStar = true;
  star->Show();
  co_await Animate(kStarFlightTime, [&](float t) {
    star->position = {0, Lerp(-reach, reach, t)};
    star->rotation = -540 * t;
  });
  star->Hide();
  movingStar = false;
}

}  // namespace nivalune
