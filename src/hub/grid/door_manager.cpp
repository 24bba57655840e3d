/*
 * Draws a door from the save record and acts on a tap. Initialize chooses the art by whether the
 * door is unlocked and whether it is a gold one, and leaves the lock to DressLock. Tapped loads
 * the level of a locked door; for an unlocked one it calls ChangeDoorToGirl, which updates the
 * record and has the CollectionController put the girl in the slot.
 */
#include "hub/grid/door_manager.h"

#include "core/audio/sound_manager.h"
#include "core/effects/blinks.h"
#include "core/effects/fades.h"
#include "core/game_control.h"
#include "core/navigation/change_scene.h"
#include "core/tables/colors.h"
#include "core/tables/girl_data.h"
#include "core/tables/tunables.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub/grid/collection_controller.h"

namespace nivalune {
namespace {

// The other moe girls come out of their doors with a cut-in on desktops only.
constexpr int kRinaID = 55;

}  // namespace

void DoorManager::Initialize() {
  const bool unlocked = Gd().doorUnlocked[GirlSlot(girlID)];
  const bool gold = GirlData::HasGoldDoor(girlID);
  alcove->sprite = FindSprite(unlocked ? "Hub/alcoveOpen" : gold ? "Hub/alcoveGold" : "Hub/alcove");
  door->sprite = FindSprite(unlocked ? "Hub/doorOpen" : gold ? "Hub/doorGold" : "Hub/door");
  door->object().Need<BlinkingSprite>().SetEnabled(unlocked);
  badge->color = gold && !unlocked ? kLockedDoorGoldColor : kOpenDoorGreenColor;
  // A locked door's action words are empty, so it has no plate for them.
  openPlate->SetActive(unlocked);
  DressLock(unlocked, gold);
}

void DoorManager::DressLock(bool unlocked, bool gold) {
  const bool justUnlocked = unlocked && Gc().doorJustUnlocked == girlID;
  lock->sprite = FindSprite(gold ? "Hub/lockGold" : "Hub/lock");
  lock->color = gold ? kWhite : kSomeRedColor;
  // An unlocked door shows its lock only just after the unlocking, to let it fade. A locked plain
  // door shows it at all times, a locked gold door only for kIchikaID.
  lock->object().SetActive(unlocked ? justUnlocked : !gold || girlID == kIchikaID);

  auto& fade = lock->object().Need<FadeOutSprite>();
  fade.SetEnabled(justUnlocked);
  if (!justUnlocked) return;
  fade.Reset();
  // Cleared once the fade has begun, or the next Initialize would play it again.
  Gc().doorJustUnlocked = 0;
}

void DoorManager::Tapped() {
  Gc().selectedGirlID = girlID;
  if (!Gd().doorUnlocked[GirlSlot(girlID)]) {
    PlaySound(Sound::bassDrop);
    return ChangeScene::LoadScene("Run");
  }
  // This hides the door's own object, as the girl takes its slot. What follows needs no more than
  // girlID.
  ChangeDoorToGirl();
  PlaySound(Sound::knob);
  if (girlID == kRinaID || (Contains(kMoeGirls, girlID) && Gc().IsDesktop())) {
    Gc().DoMoeCutin(0);
  } else {
    PlaySound(Sound::kotoHit);
  }
  if (Gd().kizunaBow) TopBar::current->ShowKizunaChargeIcon();
}

void DoorManager::ChangeDoorToGirl() {
  GameData& gd = Gd();
  // The record changes before RevealGirl, which counts the found girls and dresses her from it.
  gd.reelStatus[GirlSlot(girlID)] = kReelStatusGirl;
  gd.girlCaptured[girlID] = false;
  gd.girlLastAdventureTime[girlID] = Gc().Now();
  Gc().Save();
  CollectionController::instance->RevealGirl(girlID);
  CollectionController::instance->KizunaTipTextCheck();
}

}  // namespace nivalune
