// The progress questions that also change something, and the controller's help to the hub.

#include "core/rules/progress.h"

#include "core/audio/sound_manager.h"
#include "core/game_control.h"
#include "core/links.h"
#include "core/tables/colors.h"
#include "engine/scene/object.h"

namespace nivalune {
namespace {

// Ichika's escape is played after this level, and the story goes on from there.
constexpr int kMidtroLevel = 64;
constexpr float kHighlightDelay = 2;

// Only the known and linked statuses have a tint here; with another status the girl keeps the
// colour she has.
void TintByFriendStatus(int girlID) {
  const int status = Gd().girlFriendStatus[GirlIndex(girlID)];
  if (!HubLink::current) return;
  if (status == kFriendStatusKnown) HubLink::current->TintGirl(girlID, kSomeRedColor);
  if (status == kFriendStatusLinked) HubLink::current->TintGirl(girlID, kDarkBlueColor);
}

// The status is read after the wait, so a change within those two seconds still decides the
// colour.
Routine HighlightOnceShown(int girlID) {
  co_await Seconds(kHighlightDelay);
  TintByFriendStatus(girlID);
}

}  // namespace

int GameControl::GetGameLevel() {
  // The stored level can only rise. If ChapterEarned gives 3 while 4 is stored, 4 is returned and
  // nothing is saved. Asking can therefore write a save, but only when the level goes up.
  if (const int earned = ChapterEarned(gd); earned > gd.gameLevelReached) {
    gd.gameLevelReached = earned;
    Save();
  }
  return gd.gameLevelReached;
}

int GameControl::GetChatLevel(int girlID) { return ChatLevel(gd, girlID, GetGameLevel()); }

void GameControl::UpdateSpecialEventStatus(int girlID) {
  if (!IsSpecialEventDue(gd, girlID)) return;
  gd.specialEventStatus[girlID] = kSpecialEventUnlocked;
  Save();
}

void GameControl::SetCurrentLevel() {
  if (gd.currentLevel >= kLastStoryLevel) return;
  // Ichika's ID stands for her escape, so the story run advances as if level 64 had been cleared.
  const bool clearedEscape = selectedGirlID == kIchikaID;
  AdvanceStoryRun(gd, clearedEscape ? kMidtroLevel : selectedGirlID, clearedEscape);
}

// The two arrays are indexed differently: captures by GirlIndex, doors by GirlSlot.
void GameControl::GirlCapturedReturnAccessories(int girlID) {
  gd.girlCaptured[GirlIndex(girlID)] = true;
  gd.doorUnlocked[GirlSlot(girlID)] = false;
}

void GameControl::HighlightGirlsIfNecessary(int girlID) {
  const bool holdsBow = bagPanelOpen && isItemSelected && selectedItemID == kItemKizunaBow;
  if (holdsBow && gd.girlFriendStatus[GirlIndex(girlID)] > kFriendStatusNone) {
    StartRoutine(HighlightOnceShown(girlID));
  }
}

void GameControl::HighlightKizunaFriends(int checkGirlID) {
  // A positive ID tints that girl alone, without asking whether she was found. Zero or less goes
  // through them all and skips those not found.
  if (checkGirlID > 0) return TintByFriendStatus(checkGirlID);
  for (int girlID = 1; girlID <= kHeroineID; ++girlID) {
    if (IsGirlFound(gd, girlID)) TintByFriendStatus(girlID);
  }
}

void GameControl::UnHighlightKizunaFriends() {
  if (!HubLink::current) return;
  for (int girlID = 1; girlID <= kHeroineID; ++girlID) {
    if (IsGirlFound(gd, girlID)) HubLink::current->TintGirl(girlID, kWhite);
  }
}

void GameControl::DoMoeCutin(float moeDelay) {
  moeDelaySecs = moeDelay;
  if (moePanel) moePanel->Show();
}

void GameControl::CheckToSeeIfWeShouldOpenWaitPanel(int spinCost) {
  if (waitPanelShown || !HubLink::current) return;
  // waitPanelShown is set together with the panel, so later calls return early until something
  // clears it.
  if (!MustWaitForGold(gd, GetGameLevel(), spinCost)) return;
  doingWaitPanel = waitPanelShown = true;
  PlaySound(Sound::slowPopup);
  HubLink::current->ShowWaitPanel();
}

}  // namespace nivalune
