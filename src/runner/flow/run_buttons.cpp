// Where the game-over panel's buttons lead.

#include "core/adverts/advert_link.h"
#include "core/audio/sound_manager.h"
#include "core/game_control.h"
#include "core/navigation/change_scene.h"
#include "runner/flow/run_manager.h"

namespace nivalune {

// The Run scene builds whatever level selectedGirlID holds, so it is copied from currentLevel once
// SetCurrentLevel has run, and saved before the scene changes.
void StartNextStoryLevel() {
  GameControl& gc = Gc();
  gc.SetCurrentLevel();
  gc.selectedGirlID = gc.gd.currentLevel;
  gc.Save();
  ChangeScene::LoadScene("Run");
}

void RunManager::AdvWithAiriButtonPressed() {
  PlaySound(Sound::buttonPress);
  Gc().selectedGirlID = kAiriID;
  ChangeScene::LeaveTo("Girls");
}

void RunManager::ViewAdButtonPressed() {
  if (Gc().platform != Platform::kAndroid || !AdvertLink::current) return;
  // A ready advert is shown without the button's sound; otherwise the press only asks for a
  // reload.
  if (IsAdvertReady()) return AdvertLink::current->ShowVideoAd();
  PlaySound(Sound::buttonPress);
  AdvertLink::current->AttemptToReloadAd();
}

void RunManager::BattleDarknessButtonPressed() {
  PlaySound(Sound::buttonPress);
  Gc().battlingDarkness = true;
  ChangeScene::LoadScene("Battle");
}

void RunManager::GiveUpButtonPressed() {
  PlaySound(Sound::buttonPress);
  ChangeScene::LoadScene(Gc().runningMarathon ? "MarathonMode" : "Girls");
}

void RunManager::SkipButtonPressed() {
  PlaySound(Sound::buttonPress);
  // Comes before the price, so leaving after the last story level costs nothing.
  if (Gd().currentLevel >= kLastStoryLevel) return ChangeScene::LeaveTo("Girls");
  if (Gd().nGold < kSkipCost) return;
  // StartNextStoryLevel saves, which stores the payment as well. With 500 gold 0 is left; with 499
  // nothing is skipped.
  Gd().nGold -= kSkipCost;
  StartNextStoryLevel();
}

}  // namespace nivalune
